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
wait_for_tray_icon && ok "tray icon shown" || { bad "no tray icon"; cat "$LOG"; kill $P; finish; exit 1; }
# The tray menu opening shows that the program is past its start-up; the window stayed hidden.
tray_menu && ok "tray menu opens" || bad "no tray menu"
xdotool key Escape
wait_until window_gone "$MENU" || bad "tray menu still open after Esc"
hidden && ok "window not shown at start-up" || bad "window visible at start-up"

# A second copy leaves with status 0 and shows nothing.
before=$(program_windows)
timeout "$HANG" "$PROGRAM" >/dev/null 2>&1
rc=$?
[ "$rc" = 0 ] && ok "second copy exits 0" || bad "second copy exit status $rc"
[ "$(program_windows)" = "$before" ] && hidden && ok "second copy showed nothing" || bad "windows after the second copy"
[ -e "$SETTINGS" ] && bad "settings written at start-up" || ok "nothing written at start-up"

# A click on the tray icon (trayer puts the first icon at 1257,1 22x30 on 1280x800).
xdotool mousemove 1268 16 click 1
wait_for_window && ok "tray click shows the window" || { bad "no window after tray click"; cat "$LOG"; }

if [ -n "$W" ]; then
    # The first scheduler run may be installing the day's wallpaper: the controls drop clicks then.
    wait_until program_idle || bad "an installation never ends"
    wait_until centred && ok "window centred" || bad "window at $X,$Y"
    [ "$WIDTH" = 612 ] && [ "$HEIGHT" = 326 ] && ok "window 612x326" || bad "window ${WIDTH}x${HEIGHT}"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$SHOT" && ok "screenshot $SHOT"

    # Dragging the title bar moves the borderless window.
    OX=$X OY=$Y
    xdotool mousemove $((X + 300)) $((Y + 8)) mousedown 1 mousemove $((X + 320)) $((Y + 20)) \
        mousemove $((X + 340)) $((Y + 38)) mouseup 1
    wait_until at $((OX + 40)) $((OY + 30)) && ok "title drag moves the window" \
        || bad "title drag: window at $X,$Y, expected $((OX + 40)),$((OY + 30))"

    # While the About window is open the tray toggle does nothing. Its Close button is clicked
    # after the tray icon, so once About has closed, the tray click has been handled.
    xdotool mousemove $((X + 97)) $((Y + 257)) click 1
    A=$(wait_for_window '^About / Help$' && echo "$W")
    [ -n "$A" ] && ok "About window opens" || bad "no About window"
    xdotool mousemove 1268 16 click 1
    if [ -n "$A" ]; then
        geometry "$A" A_
        xdotool mousemove $((A_X + 334)) $((A_Y + 189)) click 1   # its Close button
        wait_until hidden '^About / Help$' && ok "About closes" || bad "About still open"
    fi
    W=$(window)
    [ -n "$W" ] && ok "tray click ignored while About is open" || bad "tray click hid the window under About"

    # A picture that cannot be read: reported in the program's own box, and the program goes on.
    # The list fills while the path is typed, before the next click is handled.
    mkdir -p "$DSESSION_DIR/pics"
    printf 'not a picture' >"$DSESSION_DIR/pics/broken.jpg"
    xdotool mousemove $((X + 150)) $((Y + 73)) click 1 key ctrl+a type --delay 5 "$DSESSION_DIR/pics"
    xdotool mousemove $((X + 450)) $((Y + 52)) click 1        # the first (only) entry of the list
    xdotool mousemove $((X + 320)) $((Y + 257)) click 1       # Install
    E=$(wait_for_window '^Error$' && echo "$W")
    [ -n "$E" ] && ok "unreadable picture reported in the message box" || bad "no error box"
    if [ -n "$E" ]; then
        geometry "$E" E_
        xdotool mousemove $((E_X + 146 + 50)) $((E_Y + E_HEIGHT - 20 - 11)) click 1   # its Close button
        wait_until hidden '^Error$' || bad "error box still open"
    fi
    kill -0 $P 2>/dev/null && shown && ok "program goes on after the error" || bad "program gone after the error"

    # Hide: the button at 437,289 (80x24) writes the settings and hides the window.
    xdotool mousemove $((X + 477)) $((Y + 301)) click 1
    wait_until hidden && ok "Hide hides the window" || bad "window still shown after Hide"
    wait_until test -e "$SETTINGS"
    size=$(stat -c %s "$SETTINGS" 2>/dev/null || echo missing)
    [ "$size" = 536 ] && ok "settings file of 536 bytes" || bad "settings file: $size"
    head -c 15 "$SETTINGS" 2>/dev/null | grep -q '^\*\*PELLUC_DIRI\*\*$' && ok "settings magic" || bad "settings magic"
fi

# Exit from the tray menu (its last item) ends the program with status 0.
tray_menu || bad "no tray menu for Exit"
xdotool key Up Return
expect_end Exit

finish
