#!/usr/bin/env bash
# Runs inside desktop-session: a plain X session, where the wallpaper is the root window's pixmap
# and is gone after a new login. The tray program sets today's again at start-up under "Never
# Change": the file as it is when it was made today, composed anew on another day.
#   login-e2e.sh PROGRAM CLI SOURCE_DIR
set -u
PROGRAM=$1
CLI=$2
SRC=$3
DATA=$XDG_DATA_HOME/pellucarion-diri
SETTINGS=$DATA/pellucarionlite.cfg
WALL=$DATA/Pellucarion.bmp
NAME=net.brastelmark.PellucarionDiri
. "$(dirname "$0")/../support/e2e-lib.sh"
root_pixmap() { xprop -root _XROOTPMAP_ID 2>/dev/null | grep -q 'pixmap id'; }
logout() { xprop -root -remove _XROOTPMAP_ID; xprop -root -remove ESETROOT_PMAP_ID; }
end_program() {
    gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri -m $NAME.Exit >/dev/null 2>&1
    expect_end "Exit over the bus"
}

mkdir -p "$DSESSION_DIR/pics"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$DSESSION_DIR/pics/sky.png"
"$CLI" install --screen 1280x800 "$DSESSION_DIR/pics/sky.png" && root_pixmap && ok "installed on the X root window" \
    || { bad "no wallpaper on the root window"; finish; exit 1; }
[ "$("$CLI" desktop)" = "X11 root window" ] || bad "backend: $("$CLI" desktop)"

# A new login: the root window has no wallpaper; the program, started, sets it from the file.
logout
touch -d '-1 hour' "$WALL"
made=$(stat -c %Y "$WALL")
"$PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
P=$!
wait_until root_pixmap && ok "today's wallpaper set again at start-up" || bad "no wallpaper after the start"
wait_until program_idle
[ "$(stat -c %Y "$WALL")" = "$made" ] && ok "made today: not composed again" || bad "the file was made again"
end_program

# Another day: composed anew for today.
python3 - "$SETTINGS" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
b[524:536] = struct.pack('<iii', 1, 1, 2001)
open(sys.argv[1], 'wb').write(bytes(b))
PY
logout
"$PROGRAM" >"$DSESSION_DIR/program2.log" 2>&1 &
P=$!
wait_until root_pixmap && ok "set again after a change of day" || bad "no wallpaper after the start"
wait_until program_idle
[ "$(stat -c %Y "$WALL")" != "$made" ] && ok "another day: composed for today" || bad "the old file was set"
end_program
finish
