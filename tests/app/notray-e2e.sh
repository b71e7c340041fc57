#!/usr/bin/env bash
# Runs inside desktop-session --tray none: without a notification area the options window shows
# by itself, and its Close button saves and ends the program.
#   notray-e2e.sh PROGRAM
set -u
PROGRAM=$1
SETTINGS=$XDG_DATA_HOME/pellucarion-diri/pellucarionlite.cfg
pass=0 fail=0
ok() { echo "ok: $*"; pass=$((pass + 1)); }
bad() { echo "FAIL: $*"; fail=$((fail + 1)); }
window() { xdotool search --onlyvisible --name '^Pellucarion Diri 1\.0$' 2>/dev/null | head -1; }

"$PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
P=$!
W=''
for _ in $(seq 100); do W=$(window); [ -n "$W" ] && break; sleep 0.1; done
[ -n "$W" ] && ok "window shown without a tray" || bad "no window without a tray"
if [ -n "$W" ]; then
    eval "$(xdotool getwindowgeometry --shell "$W")"
    xdotool mousemove $((X + 561)) $((Y + 301)) click 1   # Close
fi
for _ in $(seq 50); do kill -0 $P 2>/dev/null || break; sleep 0.1; done
if kill -0 $P 2>/dev/null; then
    bad "still running after Close"
    kill $P
else
    wait $P
    rc=$?
    [ "$rc" = 0 ] && ok "Close ends the program with status 0" || bad "exit status $rc"
fi
size=$(stat -c %s "$SETTINGS" 2>/dev/null || echo missing)
[ "$size" = 536 ] && ok "settings saved on Close" || bad "settings file: $size"
echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
