#!/usr/bin/env bash
# Runs inside desktop-session: the tray program of the sanitizer build through ten simulated days
# on a GNOME desktop (dconf on the session bus), under "Change Every 30 min". Each day: the new
# day's redraw, then a timed change half an hour later. In between, dconf's service is killed (the
# bus starts it again on the next call), and for one day the current picture is damaged.
# Checked: no crash and no sanitizer report, the wallpaper and settings files whole after every
# step, the desktop set each time, and the one failure reported once.
#   soak-session.sh PROGRAM CLI SOURCE_DIR
set -u
PROGRAM=$1 CLI=$2 SRC=$3
LOG=$DSESSION_DIR/program.log
REPORTS=$DSESSION_DIR/sanitizer
DATA=$XDG_DATA_HOME/pellucarion-diri
SETTINGS=$DATA/pellucarionlite.cfg
WALL=$DATA/Pellucarion.bmp
TODAY=$DSESSION_DIR/today
PICS=$DSESSION_DIR/pics
NAME=net.brastelmark.PellucarionDiri
S=org.gnome.desktop.background
. "$(dirname "$0")/../support/e2e-lib.sh"
[ -x /usr/libexec/dconf-service ] || skip "dconf-service is not installed"
prop() {
    gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri \
        -m org.freedesktop.DBus.Properties.Get $NAME "$1" 2>/dev/null | sed -E "s/^\(<'?(.*)'?>,\)$/\1/; s/'$//"
}
bus_owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner $NAME 2>/dev/null | grep -q true; }
installed_on() { [ "$(prop InstallDate)" = "$1" ]; }
uri_changed_from() { [ "$(gsettings get $S picture-uri)" != "$1" ]; }
files_whole() {
    python3 - "$WALL" "$SETTINGS" <<'PY'
import os, struct, sys
w = open(sys.argv[1], 'rb').read()
assert w[:2] == b'BM' and struct.unpack('<I', w[2:6])[0] == len(w), 'wallpaper torn'
if os.path.exists(sys.argv[2]):
    s = open(sys.argv[2], 'rb').read()
    assert len(s) == 536 and s.startswith(b'**PELLUC_DIRI**'), 'settings torn'
PY
}
# The session's own dconf-service (every process of the session carries DSESSION_DIR).
kill_dconf() {
    local p
    for p in $(pgrep -x dconf-service); do
        tr '\0' '\n' </proc/$p/environ 2>/dev/null | grep -qxF "DSESSION_DIR=$DSESSION_DIR" && kill "$p"
    done
}

export XDG_CURRENT_DESKTOP=GNOME
mkdir -p "$REPORTS" "$DATA" "$PICS"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$PICS/a sky.png"
cp "$SRC/tests/imaging/fixtures/bmp_24.bmp" "$PICS/b field.bmp"
# Settings: the collection above, "Change Every 30 min", the sky installed the day before day 1.
python3 - "$SETTINGS" "$PICS" <<'PY'
import struct, sys
b = bytearray(536)
b[0:16] = b"**PELLUC_DIRI**\0"
d = sys.argv[2].encode(); b[16:16 + len(d)] = d
b[266:270] = struct.pack('<i', 2)
p = (sys.argv[2] + '/a sky.png').encode(); b[270:270 + len(p)] = p
b[520] = 1
b[524:536] = struct.pack('<iii', 28, 2, 2027)
open(sys.argv[1], 'wb').write(bytes(b))
PY
export PELLUCARION_DIRI_TODAY_FILE=$TODAY
echo "2027-02-28 23:59:00" >"$TODAY"
export ASAN_OPTIONS="log_path=$REPORTS/asan:detect_leaks=${PD_DETECT_LEAKS:-0}:abort_on_error=0"
export UBSAN_OPTIONS="log_path=$REPORTS/ubsan:print_stacktrace=1:halt_on_error=0"
"$PROGRAM" >"$LOG" 2>&1 &
P=$!
wait_until bus_owned || { bad "the tray program is not on the bus"; cat "$LOG"; finish; exit 1; }

for n in $(seq 1 10); do
    day=$(date -d "2027-03-01 +$((n - 1)) days" +%F)
    uri=$(gsettings get $S picture-uri)
    if [ "$n" = 7 ]; then
        damaged=$(prop CurrentPicture)
        cp "$damaged" "$DSESSION_DIR/picture.keep" && printf 'damaged' >"$damaged"
    fi
    echo "$day 08:00:00" >"$TODAY"
    if [ "$n" = 7 ]; then
        # The redraw fails and changes nothing; the timed change, long due, then brings today's
        # calendar on the other picture.
        wait_until grep -q "pd.wallpaper: Cannot make a wallpaper of $damaged" "$LOG" \
            && ok "day $n: the damaged picture fails" || bad "day $n: no failure told"
        wait_until installed_on "$day" && [ "$(prop CurrentPicture)" != "$damaged" ] \
            && ok "day $n: another picture brings today's calendar" \
            || bad "day $n: installed $(prop InstallDate) with $(prop CurrentPicture)"
    elif wait_until installed_on "$day"; then
        wait_until uri_changed_from "$uri" && ok "day $n: redrawn" || bad "day $n: the desktop was not set"
    else
        bad "day $n: no redraw"
    fi
    [ "$n" = 7 ] && cp "$DSESSION_DIR/picture.keep" "$damaged"
    kill_dconf
    uri=$(gsettings get $S picture-uri)
    echo "$day 08:31:00" >"$TODAY"
    wait_until uri_changed_from "$uri" && ok "day $n: a timed change after dconf was restarted" \
        || bad "day $n: no timed change"
    wait_until program_idle
    files_whole && ok "day $n: files whole" || bad "day $n: a file is torn"
    kill -0 $P 2>/dev/null || { bad "day $n: the program is gone"; break; }
done
reports=$(grep -c "pd.wallpaper: Cannot" "$LOG")
[ "$reports" = 1 ] && ok "the failure reported once" || bad "$reports failures reported: $(grep 'pd.wallpaper: Cannot' "$LOG")"
gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri -m $NAME.Exit >/dev/null
expect_end "Exit over the bus"
if compgen -G "$REPORTS/*" >/dev/null; then
    bad "sanitizer reports:"
    head -50 "$REPORTS"/*
else
    ok "no sanitizer report"
fi
finish
