#!/usr/bin/env bash
# Runs inside desktop-session --tray none: without a notification area a start by the user shows
# the options window by itself, and its Close button saves and ends the program; a start with
# the session (--autostart) stays hidden while the scheduler runs, and a start by the user then
# shows the running copy's window.
#   notray-e2e.sh PROGRAM
set -u
PROGRAM=$1
DATA=$XDG_DATA_HOME/pellucarion-diri
SETTINGS=$DATA/pellucarionlite.cfg
CALLS=$DSESSION_DIR/desktop-calls
TODAY=$DSESSION_DIR/today
READS=$DSESSION_DIR/today-reads
. "$(dirname "$0")/../support/e2e-lib.sh"

"$PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
P=$!
wait_for_window && ok "window shown without a tray" || bad "no window without a tray"
if [ -n "$W" ]; then
    # The first scheduler run may be installing the day's wallpaper meanwhile.
    wait_until program_idle || bad "an installation never ends"
    eval "$(xdotool getwindowgeometry --shell "$W")"
    xdotool mousemove $((X + 561)) $((Y + 301)) click 1   # Close
fi
expect_end Close
size=$(stat -c %s "$SETTINGS" 2>/dev/null || echo missing)
[ "$size" = 536 ] && ok "settings saved on Close" || bad "settings file: $size"

# The start with the session: hidden, and the scheduler runs. A recorder stands for the desktop;
# the scheduler's runs are seen reading the date file.
mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$CALLS" >"$DSESSION_DIR/record-wallpaper"
chmod +x "$DSESSION_DIR/record-wallpaper"
printf '[General]\nWallpaperCommand=%s %%f\n' "$DSESSION_DIR/record-wallpaper" \
    >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
rm -f "$SETTINGS"
date +%F >"$TODAY"
command -v inotifywait >/dev/null || { bad "inotifywait is not installed (Debian package inotify-tools)"; finish; exit 1; }
inotifywait -m -e close_nowrite --format read "$TODAY" >"$READS" 2>"$DSESSION_DIR/inotifywait.log" &
INW=$!
wait_until grep -q "Watches established" "$DSESSION_DIR/inotifywait.log" || bad "inotifywait did not start"
reads() { wc -l <"$READS"; }
at_least_reads() { [ "$(reads)" -ge "$1" ]; }
export PELLUCARION_DIRI_TODAY_FILE=$TODAY
"$PROGRAM" --autostart >"$DSESSION_DIR/program2.log" 2>&1 &
P=$!
# The tray wait of a user's start is over by the scheduler's second run (3 s apart).
wait_until test -s "$CALLS" && ok "the scheduler runs at a start with the session" || bad "no wallpaper set"
r=$(reads)
wait_until at_least_reads $((r + 2)) || bad "the scheduler stopped running"
hidden && ok "no window at a start with the session" || bad "the window popped up at a start with the session"

# The user starts it from the application menu: the running copy shows its window.
"$PROGRAM"
rc=$?
[ "$rc" = 0 ] && ok "the user's start leaves with status 0" || bad "the user's start: status $rc"
wait_for_window && ok "the user's start shows the running copy's window" || bad "no window after the user's start"
[ "$(xdotool search --onlyvisible --name '^Pellucarion Diri 1\.0$' | wc -l)" = 1 ] \
    && ok "one window only" || bad "more than one options window"
if [ -n "$W" ]; then
    wait_until program_idle || bad "an installation never ends"
    eval "$(xdotool getwindowgeometry --shell "$W")"
    xdotool mousemove $((X + 561)) $((Y + 301)) click 1   # Close
fi
expect_end "Close after the user's start"
kill $INW 2>/dev/null
finish
