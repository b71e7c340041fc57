#!/usr/bin/env bash
# doctor in a GNOME session (dconf on a private bus) with the tray program running: all is well
# after an installation; a wallpaper set by hand with gsettings is noticed, with the fix.
#   doctor-e2e.sh PROGRAM CLI SOURCE_DIR
set -u
PROGRAM=$1 CLI=$2 SRC=$3
if [ "${4:-}" != inner ]; then
    . "$(dirname "$0")/../support/e2e-lib.sh"
    [ -x /usr/libexec/dconf-service ] && command -v gsettings >/dev/null || skip "dconf-service or gsettings is not installed"
    exec bash "$(dirname "$0")/../support/desktop-session" --fresh-home -- bash "$0" "$PROGRAM" "$CLI" "$SRC" inner
fi
. "$(dirname "$0")/../support/e2e-lib.sh"
export XDG_CURRENT_DESKTOP=GNOME
PIC=$DSESSION_DIR/sky.png
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$PIC"
bus_owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner net.brastelmark.PellucarionDiri 2>/dev/null | grep -q true; }

"$PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
P=$!
wait_until bus_owned || bad "the tray program is not on the bus"
"$CLI" install "$PIC" || bad "install failed"
out=$("$CLI" doctor 2>"$DSESSION_DIR/err")
rc=$?
echo "$out" | sed 's/^/    /'
[ "$rc" = 0 ] && echo "$out" | grep -q '^all is well$' && ok "doctor: all is well" || bad "doctor $rc: $(cat "$DSESSION_DIR/err")"
echo "$out" | grep -q "^desktop: *gnome, because XDG_CURRENT_DESKTOP=GNOME names it$" && ok "backend and why" || bad "no backend line"
echo "$out" | grep -q "^tray program: *runs; policy \"Never Change - Use Current Image\"; picture $PIC, installed $(date +%F)$" \
    && ok "the tray program's state over the bus" || bad "no tray state"
echo "$out" | grep -q "^desktop shows: .*Pellucarion.bmp (ours)$" && ok "the desktop shows ours" || bad "not ours?"
echo "$out" | grep -q "^monitor: .* (primary)$" && ok "monitors listed" || bad "no monitor"
echo "$out" | grep -Eq "^last set: +$(date +%F) [0-9:]{5}, GNOME \(composed\)$" && ok "when and how it was last set" \
    || bad "no last set line"

# Behind the program's back.
gsettings set org.gnome.desktop.background picture-uri file:///home/me/lake.jpg
out=$("$CLI" doctor 2>"$DSESSION_DIR/err")
rc=$?
[ "$rc" = 1 ] && ok "doctor fails after gsettings set by hand" || bad "doctor status $rc"
grep -qx "pellucarion-diri-cli: the desktop shows /home/me/lake.jpg instead of the calendar wallpaper (set behind the program's back?): run 'pellucarion-diri-cli redraw' to set it again." \
    "$DSESSION_DIR/err" && ok "the problem and its fix in one sentence" || bad "stderr: $(cat "$DSESSION_DIR/err")"
"$CLI" redraw && "$CLI" doctor >/dev/null && ok "redraw, and all is well again" || bad "still a problem after redraw"

# A damaged wallpaper file.
truncate -s 1000 "$XDG_DATA_HOME/pellucarion-diri/Pellucarion.bmp"
"$CLI" doctor >/dev/null 2>"$DSESSION_DIR/err"
[ $? = 1 ] && grep -q "is cut short" "$DSESSION_DIR/err" && ok "a torn wallpaper file is noticed" || bad "torn file: $(cat "$DSESSION_DIR/err")"
gdbus call --session -d net.brastelmark.PellucarionDiri -o /net/brastelmark/PellucarionDiri \
    -m net.brastelmark.PellucarionDiri.Exit >/dev/null
expect_end "Exit over the bus"
finish
