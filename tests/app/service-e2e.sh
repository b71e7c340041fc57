#!/usr/bin/env bash
# Runs inside desktop-session (XEmbed tray host, private session bus): the real tray program and
# the command-line tool talking over the session bus.
#   service-e2e.sh PROGRAM CLI SOURCE_DIR
set -u
PROGRAM=$1
CLI=$2
SRC=$3
LOG=$DSESSION_DIR/program.log
DATA=$XDG_DATA_HOME/pellucarion-diri
SETTINGS=$DATA/pellucarionlite.cfg
CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
CALLS=$DSESSION_DIR/desktop-calls
TODAY=$DSESSION_DIR/today
PICS=$DSESSION_DIR/pics
NAME=net.brastelmark.PellucarionDiri
. "$(dirname "$0")/../support/e2e-lib.sh"
calls() { [ -f "$CALLS" ] && wc -l <"$CALLS" || echo 0; }
at_least_calls() { [ "$(calls)" -ge "$1" ]; }
prop() {
    gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri \
        -m org.freedesktop.DBus.Properties.Get $NAME "$1" | sed -E "s/^\(<'?(.*)'?>,\)$/\1/; s/'$//"
}
# The settings file's current picture (offset 270, 250 bytes).
stored_picture() { dd if="$SETTINGS" bs=1 skip=270 count=250 2>/dev/null | tr -d '\0'; }
bus_owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner $NAME | grep -q true; }

mkdir -p "$DATA" "$PICS" "$(dirname "$CONF")"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$PICS/a sky.png"
cp "$SRC/tests/imaging/fixtures/bmp_24.bmp" "$PICS/b field.bmp"
printf 'not a picture' >"$DSESSION_DIR/broken.jpg"
# The desktop is a recorder: one line per wallpaper setting.
cat >"$DSESSION_DIR/record-wallpaper" <<REC
#!/bin/sh
printf '%s\n' "\$1" >>"$CALLS"
REC
chmod +x "$DSESSION_DIR/record-wallpaper"
printf '[General]\nWallpaperCommand=%s %%f\n' "$DSESSION_DIR/record-wallpaper" >"$CONF"
# Settings: the collection above, policy "Never Change", installed today (no redraw at start).
python3 - "$SETTINGS" "$PICS" "$(date +%d)" "$(date +%m)" "$(date +%Y)" <<'PY'
import struct, sys
b = bytearray(536)
b[0:16] = b"**PELLUC_DIRI**\0"
d = sys.argv[2].encode()
b[16:16 + len(d)] = d
b[520] = 1
b[524:536] = struct.pack('<iii', int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
open(sys.argv[1], 'wb').write(bytes(b))
PY
date +%F >"$TODAY"
export PELLUCARION_DIRI_TODAY_FILE=$TODAY

# Without a tray program the tool works alone.
"$CLI" install "$PICS/a sky.png" && ok "install alone" || bad "install alone failed"
[ "$(calls)" = 1 ] && [ "$(stored_picture)" = "$PICS/a sky.png" ] && ok "alone: desktop set, picture recorded" \
    || bad "alone: $(calls) calls, stored '$(stored_picture)'"
"$CLI" install "$DSESSION_DIR/broken.jpg" 2>"$DSESSION_DIR/alone.err"
rc_alone=$?

"$PROGRAM" >"$LOG" 2>&1 &
P=$!
wait_for_tray_icon || { bad "no tray icon"; cat "$LOG"; kill $P; finish; exit 1; }
wait_until bus_owned && ok "the tray program owns $NAME" || bad "$NAME not on the bus"

# install through the tray program: same output and status, and the program keeps the picture.
before=$(calls)
out=$("$CLI" install -v "$PICS/b field.bmp" 2>"$DSESSION_DIR/tray.err")
rc=$?
[ "$rc" = 0 ] && [ "$out" = "$PICS/b field.bmp" ] && ok "install through the tray program" \
    || bad "install through the tray: status $rc, output '$out', $(cat "$DSESSION_DIR/tray.err")"
[ "$(calls)" = $((before + 1)) ] && ok "one desktop call, made by the tray program" || bad "$(calls) desktop calls"
[ "$(prop CurrentPicture)" = "$PICS/b field.bmp" ] && ok "CurrentPicture follows" || bad "CurrentPicture $(prop CurrentPicture)"
[ "$(stored_picture)" = "$PICS/b field.bmp" ] && ok "the settings file records it, as when the tool works alone" \
    || bad "settings file: '$(stored_picture)'"
# -v before the command says who made it, as after it does.
out=$("$CLI" -v install "$PICS/b field.bmp" 2>"$DSESSION_DIR/v.err")
[ "$out" = "$PICS/b field.bmp" ] && grep -qxF "pd.cli: installed by the running tray program: $PICS/b field.bmp" "$DSESSION_DIR/v.err" \
    && ok "-v before install names the tray program and the picture" || bad "-v install: '$out', $(cat "$DSESSION_DIR/v.err")"
"$CLI" install "$DSESSION_DIR/broken.jpg" 2>"$DSESSION_DIR/tray.err"
rc_tray=$?
[ "$rc_tray" = "$rc_alone" ] && [ "$rc_tray" = 1 ] && cmp -s "$DSESSION_DIR/alone.err" "$DSESSION_DIR/tray.err" \
    && ok "a failure says the same with and without the tray program: $(cat "$DSESSION_DIR/tray.err")" \
    || bad "failure: $rc_alone '$(cat "$DSESSION_DIR/alone.err")' vs $rc_tray '$(cat "$DSESSION_DIR/tray.err")'"
case $(prop LastError) in "Cannot make a wallpaper of $DSESSION_DIR/broken.jpg"*) ok "LastError says it" ;;
*) bad "LastError '$(prop LastError)'" ;; esac
# The failure changed nothing: the picture the desktop shows stays current, and redraws go on.
[ "$(prop CurrentPicture)" = "$PICS/b field.bmp" ] && ok "a failed install keeps CurrentPicture" \
    || bad "CurrentPicture after a failed install: $(prop CurrentPicture)"
out=$("$CLI" redraw -v 2>/dev/null) && [ "$out" = "$PICS/b field.bmp" ] && ok "redraw after a failed install" \
    || bad "redraw after a failed install: '$out'"
# --screen makes the tool work alone; the tray program then reads the settings file again.
before=$(calls)
"$CLI" install --screen 640x480 "$PICS/a sky.png" && [ "$(calls)" = $((before + 1)) ] \
    && [ "$(prop CurrentPicture)" = "$PICS/a sky.png" ] && ok "alone with --screen, and the tray program reloads" \
    || bad "--screen with the tray program: CurrentPicture $(prop CurrentPicture)"
"$CLI" install "$PICS/b field.bmp" || bad "install again"

# Hide writes the settings: the picture installed by the tool, not the one the program started with.
"$CLI" show && wait_for_window && ok "show brings the options window" || bad "no window after show"
if [ -n "$W" ]; then
    geometry "$W" ''
    rm -f "$SETTINGS"
    xdotool mousemove $((X + 477)) $((Y + 301)) click 1     # Hide
    wait_until hidden && wait_until test -e "$SETTINGS"
    [ "$(stored_picture)" = "$PICS/b field.bmp" ] && ok "Hide keeps the picture installed by the tool" \
        || bad "Hide stored '$(stored_picture)'"
fi

# Midnight: the redraw draws the tool's picture again.
gdbus monitor --session -d $NAME >"$DSESSION_DIR/signals" 2>&1 &
MON=$!
before=$(calls)
date -d tomorrow +%F >"$TODAY"
wait_until at_least_calls $((before + 1)) && ok "the new day is redrawn" || bad "no redraw after the date change"
[ "$(prop CurrentPicture)" = "$PICS/b field.bmp" ] && [ "$(prop InstallDate)" = "$(cat "$TODAY")" ] \
    && ok "the redraw keeps the tool's picture" || bad "after the redraw: $(prop CurrentPicture) $(prop InstallDate)"
wait_until grep -q "WallpaperChanged ('$PICS/b field.bmp'" "$DSESSION_DIR/signals" \
    && ok "WallpaperChanged signalled" || bad "no WallpaperChanged: $(cat "$DSESSION_DIR/signals")"
wait_until grep -q "PropertiesChanged ('$NAME', {.*'InstallDate': <'$(cat "$TODAY")'>" "$DSESSION_DIR/signals" \
    && ok "PropertiesChanged signalled" || bad "no PropertiesChanged: $(cat "$DSESSION_DIR/signals")"
kill $MON

# next and redraw through the tray program.
out=$("$CLI" next -v) && case $out in "$PICS/"*) ok "next installs $out" ;; *) bad "next printed '$out'" ;; esac \
    || bad "next failed"
[ "$(prop CurrentPicture)" = "$out" ] && ok "next's picture is current" || bad "CurrentPicture after next"
out=$("$CLI" redraw -v) && [ "$out" = "$(prop CurrentPicture)" ] && ok "redraw" || bad "redraw printed '$out'"
# Install over the bus makes the very path the wallpaper: one outside the collection, which no
# random choice could give.
mkdir -p "$DSESSION_DIR/elsewhere"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$DSESSION_DIR/elsewhere/c lake.png"
out=$(gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri -m $NAME.Install "$DSESSION_DIR/elsewhere/c lake.png")
[ "$out" = "('$DSESSION_DIR/elsewhere/c lake.png',)" ] && [ "$(prop CurrentPicture)" = "$DSESSION_DIR/elsewhere/c lake.png" ] \
    && ok "Install over the bus installs the path asked" || bad "Install over the bus: '$out', current $(prop CurrentPicture)"

# A second start with a tray shows nothing; --show shows the window of the running copy.
before=$(program_windows)
"$PROGRAM"
rc=$?
[ "$rc" = 0 ] && [ "$(program_windows)" = "$before" ] && ok "second start silent" || bad "second start: $rc"
"$PROGRAM" --show && wait_for_window && ok "--show shows the running copy's window" || bad "--show: no window"
[ -n "$W" ] && xdotool mousemove $((X + 477)) $((Y + 301)) click 1 && wait_until hidden
# With ShowOnSecondStart=true a start by the user shows it too; the session's start stays silent.
cp "$CONF" "$DSESSION_DIR/conf-before"
printf 'ShowOnSecondStart=true\n' >>"$CONF"
W=
"$PROGRAM" --autostart && sleep 1 && hidden && ok "--autostart stays silent with ShowOnSecondStart" \
    || bad "--autostart showed the window"
"$PROGRAM" && wait_for_window && ok "ShowOnSecondStart: a second start shows the running copy's window" \
    || bad "ShowOnSecondStart: no window"
[ -n "$W" ] && xdotool mousemove $((X + 477)) $((Y + 301)) click 1 && wait_until hidden
cp "$DSESSION_DIR/conf-before" "$CONF"

# A desktop call that hangs: the menu opens meanwhile, and Exit ends the program without waiting.
printf '#!/bin/sh\nsleep 20\necho done >>"%s/late"\n' "$DSESSION_DIR" >"$DSESSION_DIR/hang-wallpaper"
chmod +x "$DSESSION_DIR/hang-wallpaper"
printf '[General]\nWallpaperCommand=%s %%f\n' "$DSESSION_DIR/hang-wallpaper" >"$CONF"
cp "$DATA/Pellucarion.bmp" "$DSESSION_DIR/before.bmp"
cp "$SETTINGS" "$DSESSION_DIR/settings-before"
"$CLI" next >"$DSESSION_DIR/hang.out" 2>&1 &
CLIPID=$!
hanging() { pgrep -f "$DSESSION_DIR/hang-wallpaper" >/dev/null; }
wait_until hanging && ok "the desktop call hangs" || bad "the hanging command did not start"
[ "$(prop Busy)" = true ] && ok "Busy while it hangs" || bad "Busy $(prop Busy)"
tray_menu && ok "the tray menu opens while the desktop call hangs" || bad "no tray menu while the call hangs"
xdotool key Up Return
expect_end "Exit during the hanging call"
[ ! -e "$DSESSION_DIR/late" ] && ok "the program did not wait for the command" || bad "the program waited for the command"
! hanging && ok "the command was stopped with the program" || bad "the command outlived the program"
wait $CLIPID
rc=$?
[ "$rc" = 1 ] && grep -qx "pellucarion-diri-cli: the tray program ended before it was done" "$DSESSION_DIR/hang.out" \
    && ok "the waiting tool says the program ended" || bad "tool status $rc: $(cat "$DSESSION_DIR/hang.out")"
python3 - "$DATA/Pellucarion.bmp" <<'PY' && ok "wallpaper file whole" || bad "wallpaper file torn"
import struct, sys, os
d = open(sys.argv[1], 'rb').read()
assert d[:2] == b'BM' and struct.unpack('<I', d[2:6])[0] == len(d) == os.path.getsize(sys.argv[1])
PY
cmp -s "$SETTINGS" "$DSESSION_DIR/settings-before" && ok "settings untouched by Exit" || bad "settings changed by Exit"
leftover=$(ls -A "$DATA" | grep -v -x -e Pellucarion.bmp -e pellucarionlite.cfg -e Pellucarion-made.txt)
[ -z "$leftover" ] && ok "no temporary file left" || bad "left in the data directory: $leftover"
! bus_owned && ok "the name is gone" || bad "the name is still owned"
finish
