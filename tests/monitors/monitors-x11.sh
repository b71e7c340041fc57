#!/usr/bin/env bash
# A plain X session with two and three RandR monitors (different sizes, one portrait, one off the
# origin): the root window's pixmap holds each monitor's wallpaper at its place, each exactly what
# compose (with the calendar) or resize (without) gives for that monitor's size, black elsewhere.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/monitors-common.sh"
if [ "${1:-}" != inner ]; then
  need xrandr convert identify
  exec bash "$SESSION" --tray none --screen 3000x1400x24 -- bash "$0" inner
fi
make_work_dir
shots=$(out_dir)
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
data=$XDG_DATA_HOME/pellucarion-diri
PICTURE=$WORK/picture.jpg
make_picture "$PICTURE"

# Two monitors side by side. A holds the screen's one output; Xvfb marks none primary, so the
# first is.
xrandr --setmonitor A 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor B 1024/270x768/203+1920+0 none
listed=$("$CLI" monitors)
echo "$listed"
expect_equal "monitors" "$listed" "Monitors reported by RandR (wallpaper set by x11):
  A 1920x1080+0+0 scale 1 primary	$data/Pellucarion.bmp
  B 1024x768+1920+0 scale 1	$data/Pellucarion-B.bmp"

"$CLI" install "$PICTURE"
expect_equal "primary's file" "$(bmp_size "$data/Pellucarion.bmp")" 1920x1080
expect_equal "B's file" "$(bmp_size "$data/Pellucarion-B.bmp")" 1024x768
"$D" --root-pixmap "$shots/monitors-x11-two.png"
composed 1920x1080 "$WORK/A.png"
resized 1024x768 "$WORK/B.png"
expect_area "A" "$shots/monitors-x11-two.png" 0 0 "$WORK/A.png"
expect_area "B" "$shots/monitors-x11-two.png" 1920 0 "$WORK/B.png"
expect_black "below B" "$shots/monitors-x11-two.png" 1920 768 1024 632
expect_black "below A" "$shots/monitors-x11-two.png" 0 1080 1920 320
expect_area "Pellucarion.bmp" "$data/Pellucarion.bmp" 0 0 "$WORK/A.png"
expect_area "Pellucarion-B.bmp" "$data/Pellucarion-B.bmp" 0 0 "$WORK/B.png"

# compose --monitors writes what install wrote.
"$CLI" compose "$PICTURE" --monitors -o "$WORK/composed" >/dev/null
cmp "$WORK/composed/Pellucarion.bmp" "$data/Pellucarion.bmp" || fail "compose --monitors: primary differs"
cmp "$WORK/composed/Pellucarion-B.bmp" "$data/Pellucarion-B.bmp" || fail "compose --monitors: B differs"
expect_equal "compose --monitors files" "$(ls "$WORK/composed" | tr '\n' ' ')" "Pellucarion-B.bmp Pellucarion.bmp "

# Three monitors, B unplugged: A, a portrait one beside it and a small one off the origin, with
# the calendar on every monitor (the setting).
xrandr --delmonitor B
xrandr --setmonitor P 768/203x1366/361+1920+0 none
xrandr --setmonitor C 300/79x200/53+2700+1100 none
mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
printf '[General]\nCalendarMonitors=all\n' >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
"$CLI" install "$PICTURE"
[ ! -e "$data/Pellucarion-B.bmp" ] || fail "the unplugged monitor's file is still there"
note "B's file removed"
"$D" --root-pixmap "$shots/monitors-x11-three.png"
composed 768x1366 "$WORK/P.png"
composed 300x200 "$WORK/C.png"
expect_area "A" "$shots/monitors-x11-three.png" 0 0 "$WORK/A.png"
expect_area "P (portrait)" "$shots/monitors-x11-three.png" 1920 0 "$WORK/P.png"
expect_area "C (off the origin)" "$shots/monitors-x11-three.png" 2700 1100 "$WORK/C.png"
expect_black "between P and C" "$shots/monitors-x11-three.png" 2688 0 312 1100
expect_black "below A" "$shots/monitors-x11-three.png" 0 1080 1920 320

# Back to one monitor smaller than the root: its wallpaper at its place, the rest black (it used
# to be stretched over the whole root), and every other monitor's file gone.
xrandr --delmonitor P
xrandr --delmonitor C
"$CLI" install "$PICTURE" --calendar-monitors primary
expect_equal "files left" "$(cd "$data" && ls *.bmp | tr '\n' ' ')" "Pellucarion.bmp "
"$D" --root-pixmap "$shots/monitors-x11-one.png"
expect_area "A alone" "$shots/monitors-x11-one.png" 0 0 "$WORK/A.png"
expect_black "beside A" "$shots/monitors-x11-one.png" 1920 0 1080 1400
echo "PASS: monitors-x11"
