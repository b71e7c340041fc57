#!/usr/bin/env bash
# Runs inside desktop-session (XEmbed tray host): the real tray program end to end.
#   tray-e2e.sh PROGRAM SCREENSHOT.png
set -u
PROGRAM=$1
SHOT=${2:-$PWD/options-window.png}
LOG=$DSESSION_DIR/program.log
SETTINGS=$XDG_DATA_HOME/pellucarion-diri/pellucarionlite.cfg
. "$(dirname "$0")/../support/e2e-lib.sh"

"$PROGRAM" >"$LOG" 2>&1 &
P=$!
sleep 1.5
kill -0 $P 2>/dev/null && ok "program runs" || { bad "program ended at start-up"; cat "$LOG"; exit 1; }
[ -z "$(window)" ] && ok "window not shown at start-up" || bad "window visible at start-up"

# A second copy leaves at once with status 0 and shows nothing.
start=$(date +%s%N)
timeout 10 "$PROGRAM" >/dev/null 2>&1
rc=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$rc" = 0 ] && ok "second copy exits 0 (${ms} ms)" || bad "second copy exit status $rc"
[ "$ms" -lt 3000 ] || bad "second copy took ${ms} ms"
[ -e "$SETTINGS" ] && bad "settings written at start-up" || ok "nothing written at start-up"

# The tray icon: trayer puts the first icon at the top right (1257,1 22x30 on 1280x800).
W=''
for _ in 1 2 3 4 5; do
    xdotool mousemove 1268 16 click 1
    for _ in $(seq 20); do W=$(window); [ -n "$W" ] && break; sleep 0.1; done
    [ -n "$W" ] && break
    sleep 0.5
done
[ -n "$W" ] && ok "tray click shows the window" || { bad "no window after tray click"; cat "$LOG"; }

if [ -n "$W" ]; then
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$W")"
    [ "$WIDTH" = 612 ] && [ "$HEIGHT" = 326 ] && ok "window 612x326" || bad "window ${WIDTH}x${HEIGHT}"
    [ "$X" = $(((1280 - 612) / 2)) ] && [ "$Y" = $(((800 - 326) / 2)) ] && ok "window centred" || bad "window at $X,$Y"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$SHOT" && ok "screenshot $SHOT"

    # Dragging the title bar moves the borderless window.
    xdotool mousemove $((X + 300)) $((Y + 8)) mousedown 1
    sleep 0.2
    xdotool mousemove $((X + 320)) $((Y + 20)); sleep 0.1
    xdotool mousemove $((X + 340)) $((Y + 38)); sleep 0.2
    xdotool mouseup 1
    sleep 0.3
    OX=$X OY=$Y
    eval "$(xdotool getwindowgeometry --shell "$W")"
    [ "$X" = $((OX + 40)) ] && [ "$Y" = $((OY + 30)) ] && ok "title drag moves the window" \
        || bad "title drag: window at $X,$Y, expected $((OX + 40)),$((OY + 30))"

    # While the About window is open the tray toggle does nothing.
    xdotool mousemove $((X + 97)) $((Y + 257)) click 1
    A=''
    for _ in $(seq 30); do A=$(xdotool search --onlyvisible --name '^About / Help$' 2>/dev/null | head -1); [ -n "$A" ] && break; sleep 0.1; done
    [ -n "$A" ] && ok "About window opens" || bad "no About window"
    xdotool mousemove 1268 16 click 1
    sleep 0.7
    [ -n "$(window)" ] && ok "tray click ignored while About is open" || bad "tray click hid the window under About"
    if [ -n "$A" ]; then
        eval "$(xdotool getwindowgeometry --shell "$A" | sed 's/^/A_/')"
        xdotool mousemove $((A_X + 334)) $((A_Y + 189)) click 1   # its Close button
        sleep 0.5
        [ -z "$(xdotool search --onlyvisible --name '^About / Help$' 2>/dev/null)" ] && ok "About closes" || bad "About still open"
    fi

    # A picture that cannot be read: reported in the program's own box, and the program goes on.
    mkdir -p "$DSESSION_DIR/pics"
    printf 'not a picture' >"$DSESSION_DIR/pics/broken.jpg"
    xdotool mousemove $((X + 150)) $((Y + 73)) click 1 key ctrl+a type --delay 5 "$DSESSION_DIR/pics"
    sleep 0.5
    xdotool mousemove $((X + 450)) $((Y + 52)) click 1        # the first (only) entry of the list
    sleep 0.3
    xdotool mousemove $((X + 320)) $((Y + 257)) click 1       # Install
    E=''
    for _ in $(seq 30); do E=$(xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -1); [ -n "$E" ] && break; sleep 0.1; done
    [ -n "$E" ] && ok "unreadable picture reported in the message box" || bad "no error box"
    if [ -n "$E" ]; then
        eval "$(xdotool getwindowgeometry --shell "$E" | sed 's/^/E_/')"
        xdotool mousemove $((E_X + 146 + 50)) $((E_Y + E_HEIGHT - 20 - 11)) click 1   # its Close button
        sleep 0.5
    fi
    kill -0 $P 2>/dev/null && [ -n "$(window)" ] && ok "program goes on after the error" || bad "program gone after the error"

    # Hide: the button at 437,289 (80x24) writes the settings and hides the window.
    xdotool mousemove $((X + 477)) $((Y + 301)) click 1
    for _ in $(seq 30); do [ -z "$(window)" ] && break; sleep 0.1; done
    [ -z "$(window)" ] && ok "Hide hides the window" || bad "window still shown after Hide"
    for _ in $(seq 20); do [ -e "$SETTINGS" ] && break; sleep 0.1; done
    size=$(stat -c %s "$SETTINGS" 2>/dev/null || echo missing)
    [ "$size" = 536 ] && ok "settings file of 536 bytes" || bad "settings file: $size"
    head -c 15 "$SETTINGS" 2>/dev/null | grep -q '^\*\*PELLUC_DIRI\*\*$' && ok "settings magic" || bad "settings magic"
fi

# Exit from the tray menu (its last item) ends the program with status 0.
xdotool mousemove 1268 16 click 3
sleep 1
xdotool key Up Return
expect_end Exit 30 0.1

finish
