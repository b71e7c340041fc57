#!/usr/bin/env bash
# Runs inside desktop-session --tray none: without a notification area the options window shows
# by itself, and its Close button saves and ends the program.
#   notray-e2e.sh PROGRAM
set -u
PROGRAM=$1
SETTINGS=$XDG_DATA_HOME/pellucarion-diri/pellucarionlite.cfg
. "$(dirname "$0")/../support/e2e-lib.sh"

"$PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
P=$!
wait_for_window && ok "window shown without a tray" || bad "no window without a tray"
if [ -n "$W" ]; then
    eval "$(xdotool getwindowgeometry --shell "$W")"
    xdotool mousemove $((X + 561)) $((Y + 301)) click 1   # Close
fi
expect_end Close
size=$(stat -c %s "$SETTINGS" 2>/dev/null || echo missing)
[ "$size" = 536 ] && ok "settings saved on Close" || bad "settings file: $size"
finish
