#!/usr/bin/env bash
# One output split into two RandR monitors with `xrandr --setmonitor NAME ... none`: the X server
# keeps its own monitor over the whole output. That one shows nothing of its own: the program
# lists the two halves, takes the one at the origin as primary however RandR orders them, and
# the root gets each half's wallpaper with its calendar, not one picture stretched over both.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/monitors-common.sh"
if [ "${1:-}" != inner ]; then
  need xrandr convert identify
  exec bash "$SESSION" --tray none --screen 3200x1080x24 -- bash "$0" inner
fi
make_work_dir
shots=$(out_dir)
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
data=$XDG_DATA_HOME/pellucarion-diri
PICTURE=$WORK/picture.jpg
make_picture "$PICTURE"

# The right half first, so that RandR may list it before the left one.
xrandr --setmonitor RIGHT 1600/423x1080/286+1600+0 none
xrandr --setmonitor LEFT 1600/423x1080/286+0+0 none
note "RandR: $(xrandr --listmonitors | tr '\n' ' ')"
xrandr --listmonitors | grep -q ' 3200/[0-9]*x1080/[0-9]*+0+0 ' || fail "the server's own monitor is not there to cover the halves"
listed=$("$CLI" monitors)
echo "$listed"
expect_equal "monitors" "$(printf '%s\n' "$listed" | sed 1d | sort)" "  LEFT 1600x1080+0+0 scale 1 primary	$data/Pellucarion.bmp
  RIGHT 1600x1080+1600+0 scale 1	$data/Pellucarion-RIGHT.bmp"

mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
printf '[General]\nCalendarMonitors=all\n' >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
"$CLI" install "$PICTURE"
expect_equal "files" "$(cd "$data" && ls *.bmp | tr '\n' ' ')" "Pellucarion-RIGHT.bmp Pellucarion.bmp "
"$D" --root-pixmap "$shots/monitors-split.png"
composed 1600x1080 "$WORK/half.png"
expect_area "LEFT with its calendar" "$shots/monitors-split.png" 0 0 "$WORK/half.png"
expect_area "RIGHT with its calendar" "$shots/monitors-split.png" 1600 0 "$WORK/half.png"
echo "PASS: monitors-split"
