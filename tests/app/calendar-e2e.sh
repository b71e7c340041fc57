#!/usr/bin/env bash
# Runs inside desktop-session (XEmbed tray host, X root window as the desktop): the Calendar
# options window of the real tray program, from its tray menu item to the desktop's wallpaper.
#   calendar-e2e.sh PROGRAM CLI SCREENSHOT.png
set -u
PROGRAM=$1
CLI=$2
SHOT=${3:-$PWD/calendar-options-window.png}
LOG=$DSESSION_DIR/program.log
BMP=$XDG_DATA_HOME/pellucarion-diri/Pellucarion.bmp
STORE="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
. "$(dirname "$0")/../support/e2e-lib.sh"

# One picture of one colour (200, 100, 50), made the current wallpaper by the command line: the
# tray program starts with it. Darkened under the calendar it is (139, 69, 34).
mkdir -p "$DSESSION_DIR/pics"
PIC=$DSESSION_DIR/pics/plain.png
convert -size 320x240 'xc:rgb(200,100,50)' "$PIC"
# Two calendars of the user's, one of them holidays, and the agenda with titles: the window lists
# them and its preview draws their days (the corner's pixels below are clear of both).
mkdir -p "$HOME/Calendars" "$(dirname "$STORE")"
day() { date -d "+$1 day" +%Y%m%d; }
vevent() { # UID DTSTART-LINE SUMMARY
    printf '\r\nBEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20260101T000000Z\r\n%s\r\nSUMMARY:%s\r\nEND:VEVENT' "$1" "$2" "$3"
}
calendar() { printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN%s\r\nEND:VCALENDAR\r\n' "$1"; }
calendar "$(vevent meeting "DTSTART:$(day 1)T093000" "Team meeting")$(vevent dentist "DTSTART:$(day 2)T160000" "Dentist")" \
    >"$HOME/Calendars/work.ics"
calendar "$(vevent feast "DTSTART;VALUE=DATE:$(day 4)" "Feast day")" >"$HOME/Calendars/holidays.ics"
printf '[General]\nEventSources=%s, holidays:%s\nAgenda=titles\n' "$HOME/Calendars/work.ics" "$HOME/Calendars/holidays.ics" >"$STORE"
"$CLI" install "$PIC" >"$LOG" 2>&1 && ok "picture installed" || { bad "install failed"; cat "$LOG"; finish; exit 1; }

# pixel FILE X Y: the colour there as "R,G,B".
pixel() {
    local p="p{$2,$3}"
    convert "$1" -format "%[fx:int(255*$p.r)],%[fx:int(255*$p.g)],%[fx:int(255*$p.b)]" info:
}
# Inside the calendar's rectangle at the top left and at the top right of a 1280 x 800 screen.
LEFT="45 45" RIGHT="1230 45"
darkened_at() { [ "$(pixel "$BMP" $1)" = "139,69,34" ]; }
desktop_darkened_at() {
    import -window root "$DSESSION_DIR/root.png" 2>/dev/null && [ "$(pixel "$DSESSION_DIR/root.png" $1)" = "139,69,34" ]
}
darkened_at "$RIGHT" && ! darkened_at "$LEFT" && ok "calendar at the top right" || bad "calendar not at the top right"

"$PROGRAM" >>"$LOG" 2>&1 &
P=$!
wait_for_tray_icon && ok "tray icon shown" || { bad "no tray icon"; cat "$LOG"; kill $P; finish; exit 1; }

# The second item of the tray menu, right under the options toggle.
tray_menu && ok "tray menu opens" || bad "no tray menu"
xdotool key Down Down Return
wait_for_window '^Calendar options$' && ok "Calendar options window opens" \
    || { bad "no Calendar options window"; cat "$LOG"; }

if [ -n "$W" ]; then
    C=$W
    geometry "$C" C_
    import -window root -crop "${C_WIDTH}x${C_HEIGHT}+${C_X}+${C_Y}" +repage "$SHOT" && ok "screenshot $SHOT"
    stamp=$(stat -c %Y.%i "$BMP")
    # The Corner bar, third row: top right -> top left.
    xdotool mousemove $((C_X + 118 + 110)) $((C_Y + 28 + 2 * 32 + 11)) click 1
    wait_until darkened_at "$LEFT" && ok "the installed wallpaper has the calendar at the top left" \
        || bad "the wallpaper's calendar did not move"
    ! darkened_at "$RIGHT" && ok "... and no longer at the top right" || bad "still darkened at the top right"
    wait_until desktop_darkened_at "$LEFT" && ok "the desktop shows it" || bad "the desktop did not follow"
    [ "$(stat -c %Y.%i "$BMP")" != "$stamp" ] || bad "the wallpaper file was not replaced"
    grep -qx 'CalendarCorner=top-left' "$STORE" && ok "CalendarCorner=top-left saved" || bad "setting not saved"

    # Close, at the bottom right.
    xdotool mousemove $((C_X + C_WIDTH - 12 - 40)) $((C_Y + C_HEIGHT - 10 - 12)) click 1
    wait_until hidden '^Calendar options$' && ok "Close closes it" || bad "Calendar options still open"
fi

kill "$P"
wait "$P" 2>/dev/null
finish
