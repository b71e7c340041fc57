#!/usr/bin/env bash
# two-monitors.png: the X root window of a headless desktop with two RandR monitors, a 1600x900
# primary and a 1280x1024 one beside it lower down, after `pellucarion-diri-cli install` of the
# bundled sample picture: each monitor its own wallpaper, the calendar on the primary, black where
# no monitor is. A fixed date and locale make it reproducible; halved to keep the file small.
#   docs/images/make-two-monitors.sh [BUILD_DIR]   (default build/)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$0")/../.."
if [ "${1:-}" != inner ]; then
  build=$(realpath "${1:-build}")
  session=tests/support/desktop-session
  PD_CLI=$build/bin/pellucarion-diri-cli OUT=$PWD/docs/images/two-monitors.png \
    exec bash "$session" --tray none --screen 2880x1200x24 -- bash "$self" inner
fi
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
xrandr --setmonitor DP-1 1600/423x900/238+0+0 screen >/dev/null
xrandr --setmonitor HDMI-1 1280/338x1024/270+1600+176 none
echo 2026-12-17 >"$DSESSION_DIR/today"
PELLUCARION_DIRI_TODAY_FILE=$DSESSION_DIR/today LC_ALL=en_US.UTF-8 "$PD_CLI" install data/Images/dusk-hills.jpg
"$PD_CLI" monitors
import -window root -resize 50% "$OUT"
echo "wrote $OUT"
