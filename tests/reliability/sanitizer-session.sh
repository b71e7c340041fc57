#!/usr/bin/env bash
# Runs inside desktop-session: the tray program (built with AddressSanitizer and
# UndefinedBehaviorSanitizer) through a whole session — start, tray click, preview, install, a
# forced change of date, Hide, Exit — and then checks that the sanitizers wrote no report.
#   sanitizer-session.sh PROGRAM SOURCE_DIR
set -u
PROGRAM=$1
SRC=$2
LOG=$DSESSION_DIR/program.log
REPORTS=$DSESSION_DIR/sanitizer
DATA=$XDG_DATA_HOME/pellucarion-diri
SETTINGS=$DATA/pellucarionlite.cfg
CALLS=$DSESSION_DIR/desktop-calls
TODAY=$DSESSION_DIR/today
. "$(dirname "$0")/../support/e2e-lib.sh"
calls() { [ -f "$CALLS" ] && wc -l <"$CALLS" || echo 0; }
at_least_calls() { [ "$(calls)" -ge "$1" ]; }
wait_calls() { wait_until at_least_calls "$1"; }
# Each scheduler run reads the date file once, at its start: one line here per read.
READS=$DSESSION_DIR/today-reads
reads() { wc -l <"$READS"; }
at_least_reads() { [ "$(reads)" -ge "$1" ]; }

mkdir -p "$REPORTS" "$DATA" "$DSESSION_DIR/pics"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$DSESSION_DIR/pics/a sky.png"
cp "$SRC/tests/imaging/fixtures/bmp_24.bmp" "$DSESSION_DIR/pics/b field.bmp"
# The desktop is a recorder: one line per wallpaper setting.
cat >"$DSESSION_DIR/record-wallpaper" <<REC
#!/bin/sh
printf '%s\n' "\$1" >>"$CALLS"
REC
chmod +x "$DSESSION_DIR/record-wallpaper"
mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
printf '[General]\nWallpaperCommand=%s %%f\n' "$DSESSION_DIR/record-wallpaper" \
    >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
# Settings: the collection above, policy "Never Change", nothing installed yet.
python3 - "$SETTINGS" "$DSESSION_DIR/pics" <<'PY'
import struct, sys
b = bytearray(536)
b[0:16] = b"**PELLUC_DIRI**\0"
d = sys.argv[2].encode()
b[16:16 + len(d)] = d
b[520] = 1
open(sys.argv[1], 'wb').write(bytes(b))
PY
date +%F >"$TODAY"
command -v inotifywait >/dev/null || { bad "inotifywait is not installed (Debian package inotify-tools)"; exit 1; }
inotifywait -m -e close_nowrite --format read "$TODAY" >"$READS" 2>"$DSESSION_DIR/inotifywait.log" &
wait_until grep -q "Watches established" "$DSESSION_DIR/inotifywait.log" || { bad "inotifywait did not start"; exit 1; }

export PELLUCARION_DIRI_TODAY_FILE=$TODAY
export ASAN_OPTIONS="log_path=$REPORTS/asan:detect_leaks=${PD_DETECT_LEAKS:-0}:abort_on_error=0"
export UBSAN_OPTIONS="log_path=$REPORTS/ubsan:print_stacktrace=1:halt_on_error=0"
"$PROGRAM" >"$LOG" 2>&1 &
P=$!
wait_for_tray_icon && ok "program runs" || { bad "no tray icon"; cat "$LOG"; kill $P; exit 1; }
# The first tick with the window hidden: no installation date yet, so today's wallpaper is made.
wait_calls 1 && ok "first tick installs a wallpaper" || bad "no wallpaper after the first tick"

xdotool mousemove 1268 16 click 1
wait_for_window && ok "tray click shows the window" || bad "no window after tray click"

if [ -n "$W" ]; then
    wait_until program_idle || bad "an installation never ends"
    wait_until centred || bad "window at $X,$Y"
    # Clicks are handled in order: the entry is selected before Preview is clicked.
    xdotool mousemove $((X + 450)) $((Y + 52)) click 1      # first picture of the list
    xdotool mousemove $((X + 320)) $((Y + 227)) click 1     # Preview
    PV=$(wait_for_window Preview && echo "$W")
    if [ -n "$PV" ]; then
        ok "preview shown"
        geometry "$PV" P_
        xdotool mousemove $((P_X + 100)) $((P_Y + 100)) click 1
        wait_until hidden Preview || bad "preview still shown"
    else
        bad "no preview window"
    fi
    before=$(calls)
    xdotool mousemove $((X + 320)) $((Y + 257)) click 1     # Install
    wait_calls $((before + 1)) && ok "Install sets the wallpaper" || bad "Install set nothing"
    wait_until program_idle || bad "the installation never ends"
    xdotool mousemove $((X + 477)) $((Y + 301)) click 1     # Hide
    wait_until hidden && ok "Hide hides the window" || bad "window still shown"
fi

# A new day while in the tray: the next tick redraws the wallpaper.
before=$(calls)
date -d tomorrow +%F >"$TODAY"
wait_calls $((before + 1)) && ok "date change redraws the wallpaper" || bad "no redraw after the date change"
# Two more runs started: the one after the redraw has finished.
r=$(reads)
wait_until at_least_reads $((r + 2)) || bad "the scheduler stopped running"
[ "$(calls)" = $((before + 1)) ] && ok "one redraw only" || bad "$(calls) wallpaper settings after the date change"

tray_menu || bad "no tray menu for Exit"
xdotool key Up Return
expect_end Exit
if compgen -G "$REPORTS/*" >/dev/null; then
    bad "sanitizer reports:"
    head -50 "$REPORTS"/*
else
    ok "no sanitizer report"
fi
finish
