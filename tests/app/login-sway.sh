#!/usr/bin/env bash
# A new login on sway: sway forgets the wallpaper with the session. Here another background
# takes its place (as a new login's sway shows its own); the tray program, started, sets today's
# calendar wallpaper again through sway's IPC, before its scheduler's first tick: the files as they
# are when nothing they were made for changed, composed anew after a calendar setting changed.
#   login-sway.sh PROGRAM CLI SOURCE_DIR      (PD_SET_WALLPAPER names pd-set-wallpaper)
set -u
PROGRAM=$1 CLI=$2 SRC=$3
here=$(cd "$(dirname "$0")" && pwd)
if [ "${4:-}" != inner ]; then
    exec bash "$here/../support/desktop-session" --tray none --fresh-home -- bash "$0" "$PROGRAM" "$CLI" "$SRC" inner
fi
. "$here/../platform/e2e/common.sh"
. "$here/../platform/e2e/sway-common.sh"
set +e +o pipefail
start_sway
. "$here/../support/e2e-lib.sh"
# sway's swaybg runs as another user: the wallpaper must be where it can read it.
export XDG_DATA_HOME=$WORK/data
mkdir -p -m 755 "$XDG_DATA_HOME"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$WORK/sky.png"
DATA=$XDG_DATA_HOME/pellucarion-diri
WALL=$DATA/Pellucarion.bmp
CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
# Each log line starts with a time stamp in seconds; the first tick is logged.
export QT_MESSAGE_PATTERN='%{time boot} %{category}: %{message}' QT_LOGGING_RULES='pd.scheduler.debug=true'
files_state() { (cd "$DATA" && stat -c '%n %i %.9Y' Pellucarion*.bmp); }
# A swaybg started by sway is showing the file.
showing() {
    local p
    for p in $(pgrep -x swaybg); do
        tr '\0' '\n' </proc/$p/cmdline 2>/dev/null | grep -qxF "$1" && return 0
    done
    return 1
}

[ "$("$CLI" desktop)" = sway ] || bad "backend: $("$CLI" desktop)"
# For the outputs the tray program composes for.
"$CLI" install "$WORK/sky.png" || bad "install failed"
chmod -R a+rX "$XDG_DATA_HOME"
wait_until showing "$WALL" && ok "sway shows the calendar wallpaper" || bad "no swaybg with the wallpaper"

# The next login's background.
swaymsg -s "$SWAYSOCK" output '*' bg '#204060' solid_color >/dev/null
wait_until eval '! showing "$WALL"' && ok "another background instead" || bad "the wallpaper is still shown"

# login LOG: the next login's background, then the program started.
login() {
    LOG=$WORK/$1
    swaymsg -s "$SWAYSOCK" output '*' bg '#204060' solid_color >/dev/null
    wait_until eval '! showing "$WALL"' || bad "the wallpaper is still shown"
    "$PROGRAM" --autostart >"$LOG" 2>&1 &
    P=$!
    wait_until showing "$WALL" && ok "$1: the tray program set today's wallpaper again at start-up" \
        || { bad "$1: not set again"; cat "$LOG"; }
    # The job's end is logged before the first tick, which comes 3 s after the start.
    wait_until grep -q 'the first tick' "$LOG" || bad "$1: no first tick in the log"
    local set tick
    set=$(grep -n 'wallpaper made of' "$LOG" | head -1 | cut -d: -f1)
    tick=$(grep -n 'the first tick' "$LOG" | head -1 | cut -d: -f1)
    [ -n "$set" ] && [ -n "$tick" ] && [ "$set" -lt "$tick" ] \
        && ok "$1: set before the first tick (by $(awk -v s="$set" -v t="$tick" 'NR == s { a = $1 } NR == t { b = $1 } END { printf "%.2f", b - a }' "$LOG") s)" \
        || { bad "$1: not set before the first tick"; cat "$LOG"; }
    kill $P
    wait $P
}

made=$(files_state)
login program.log
[ "$(files_state)" = "$made" ] && ok "made today: the files not written again" || bad "the files were made again"

# A calendar setting changed since the files were made.
mkdir -p "$(dirname "$CONF")"
printf '[General]\nWeekStart=monday\n' >>"$CONF"
login program2.log
[ "$(files_state)" != "$made" ] && ok "another first weekday: composed again" || bad "the old files were set"
finish
