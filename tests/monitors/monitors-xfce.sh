#!/usr/bin/env bash
# Xfce with xfdesktop and two RandR monitors: each monitor's backdrop in xfconf (every workspace)
# is its own file, named as xfdesktop names the monitor (by its output; a monitor without one by
# its own name), read back from xfconf, and xfdesktop draws the primary's.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/monitors-common.sh"
if [ "${1:-}" != inner ]; then
  need xrandr xfconf-query xfdesktop gdbus import convert identify
  exec bash "$SESSION" --tray none --fresh-home --screen 3000x1100x24 -- bash "$0" inner
fi
make_work_dir
shots=$(out_dir)
data=$XDG_DATA_HOME/pellucarion-diri
PICTURE=$WORK/picture.jpg
make_picture "$PICTURE"
xrandr --setmonitor A 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor B 1024/270x768/203+1920+0 none

xfdesktop --disable-wm-check >"$WORK/xfdesktop.log" 2>&1 &
XFD=$!
trap 'set +e; kill $XFD 2>/dev/null; wait $XFD 2>/dev/null; rm -rf "$WORK"; true' EXIT
gdbus wait --session --timeout 60 org.xfce.xfdesktop || fail "xfdesktop did not start"
# xfdesktop writes its default backdrop keys while it starts; ours come after them.
has_backdrop() { xfconf-query -c xfce4-desktop -l 2>/dev/null | grep -q '/last-image$'; }
wait_until "xfdesktop's backdrop keys" has_backdrop
export XDG_CURRENT_DESKTOP=XFCE

listed=$("$CLI" monitors)
echo "$listed"
expect_equal "monitors" "$listed" "Monitors reported by RandR, named as xfconf keys them (wallpaper set by xfce):
  screen 1920x1080+0+0 scale 1 primary	$data/Pellucarion.bmp
  B 1024x768+1920+0 scale 1	$data/Pellucarion-B.bmp"
# A second workspace's key that xfdesktop would make when one is added.
xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitorB/workspace1/last-image -n -t string -s /old.png
"$CLI" install "$PICTURE"
key() { xfconf-query -c xfce4-desktop -p "/backdrop/screen0/monitor$1/last-image"; }
expect_equal "screen's backdrop" "$(key screen/workspace0)" "$data/Pellucarion.bmp"
expect_equal "B's backdrop" "$(key B/workspace0)" "$data/Pellucarion-B.bmp"
expect_equal "B's second workspace" "$(key B/workspace1)" "$data/Pellucarion-B.bmp"
expect_equal "B's file" "$(bmp_size "$data/Pellucarion-B.bmp")" 1024x768
resized 1024x768 "$WORK/B.png"
expect_area "Pellucarion-B.bmp" "$data/Pellucarion-B.bmp" 0 0 "$WORK/B.png"

# xfdesktop draws the primary's wallpaper on the monitor it knows: the one with Xvfb's output
# (GDK leaves out a RandR monitor without outputs). Its icons sit at the left.
composed 1920x1080 "$WORK/A.png"
convert "$WORK/A.png" -crop 1720x1080+200+0 +repage "$WORK/A-right.png"
drawn() { import -window root "$shots/monitors-xfdesktop.png" && "$D" --same-area "$shots/monitors-xfdesktop.png" 200 0 "$WORK/A-right.png" 2>/dev/null; }
wait_until "xfdesktop drawing the primary's wallpaper" drawn
expect_area "xfdesktop's screen right of its icons" "$shots/monitors-xfdesktop.png" 200 0 "$WORK/A-right.png"
echo "PASS: monitors-xfce"
