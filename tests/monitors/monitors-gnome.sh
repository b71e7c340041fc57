#!/usr/bin/env bash
# GNOME through GSettings (dconf) with two RandR monitors: one picture the size of both together,
# each monitor's part its own wallpaper, picture-options "spanned"; back to one monitor, the
# picture of that monitor "scaled" as before, and the spanned file gone.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/monitors-common.sh"
if [ "${1:-}" != inner ]; then
  need xrandr gsettings convert identify
  [ -x /usr/libexec/dconf-service ] || skip "dconf-service is not installed"
  gsettings list-schemas | grep -x org.gnome.desktop.background >/dev/null || skip "GNOME's background schema is not installed"
  exec bash "$SESSION" --tray none --screen 3000x1100x24 -- bash "$0" inner
fi
make_work_dir
data=$XDG_DATA_HOME/pellucarion-diri
PICTURE=$WORK/picture.jpg
make_picture "$PICTURE"
export XDG_CURRENT_DESKTOP=GNOME
schema=org.gnome.desktop.background
xrandr --setmonitor A 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor B 1024/270x768/203+1920+200 none

listed=$("$CLI" monitors)
echo "$listed"
expect_equal "monitors" "$listed" "Monitors reported by RandR (wallpaper set by gnome):
  A 1920x1080+0+0 scale 1 primary	$data/Pellucarion.bmp
  B 1024x768+1920+200 scale 1	$data/Pellucarion-B.bmp
  all monitors, spanned	$data/Pellucarion-all.bmp"
"$CLI" install "$PICTURE"
expect_equal "picture-uri" "$(gsettings get $schema picture-uri)" "'file://$data/Pellucarion-all.bmp'"
expect_equal "picture-uri-dark" "$(gsettings get $schema picture-uri-dark)" "'file://$data/Pellucarion-all.bmp'"
expect_equal "picture-options" "$(gsettings get $schema picture-options)" "'spanned'"
all=$data/Pellucarion-all.bmp
expect_equal "spanned picture" "$(bmp_size "$all")" 2944x1080
composed 1920x1080 "$WORK/A.png"
resized 1024x768 "$WORK/B.png"
expect_area "A's part" "$all" 0 0 "$WORK/A.png"
expect_area "B's part" "$all" 1920 200 "$WORK/B.png"
expect_black "above B" "$all" 1920 0 1024 200
expect_black "below B" "$all" 1920 968 1024 112

xrandr --delmonitor B
"$CLI" install "$PICTURE"
expect_equal "picture-uri, one monitor" "$(gsettings get $schema picture-uri)" "'file://$data/Pellucarion.bmp'"
expect_equal "picture-options, one monitor" "$(gsettings get $schema picture-options)" "'scaled'"
expect_equal "files left" "$(cd "$data" && ls *.bmp | tr '\n' ' ')" "Pellucarion.bmp "
echo "PASS: monitors-gnome"
