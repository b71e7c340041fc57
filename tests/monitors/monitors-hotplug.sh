#!/usr/bin/env bash
# The tray program follows the monitors: a RandR monitor unplugged (xrandr --delmonitor) and
# another plugged in while it runs; each time the wallpaper is redrawn for the new layout, the
# unplugged monitor's file removed, and the settings left as they were. The primary it chose
# stays primary while it is plugged in.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/monitors-common.sh"
TRAY=${PD_TRAY:?PD_TRAY must name the pellucarion-diri program}
if [ "${1:-}" != inner ]; then
  need xrandr xprop xdotool convert identify
  exec bash "$SESSION" --tray none --screen 3000x1100x24 -- bash "$0" inner
fi
make_work_dir
shots=$(out_dir)
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
data=$XDG_DATA_HOME/pellucarion-diri
settings=$data/pellucarionlite.cfg
PICTURE=$WORK/picture.jpg
make_picture "$PICTURE"
root_pixmap() { xprop -root _XROOTPMAP_ID | sed 's/.*# //'; }

xrandr --setmonitor A 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor B 1024/270x768/203+1920+0 none
# The picture the tray program will redraw, and the policy "never change", so that only the
# monitors make it draw.
"$CLI" install "$PICTURE"
cp "$settings" "$WORK/settings-before"
[ -e "$data/Pellucarion-B.bmp" ] || fail "no wallpaper for B"

"$TRAY" >"$WORK/tray.log" 2>&1 &
TRAY_PID=$!
trap 'set +e; kill $TRAY_PID 2>/dev/null; wait $TRAY_PID 2>/dev/null; rm -rf "$WORK"; true' EXIT
# Without a notification area the program shows its window once its start-up is through.
wait_until "the program's start" sh -c 'xdotool search --onlyvisible --name "^Pellucarion Diri 1\.0$" >/dev/null 2>&1'
note "the program is up"

before=$(root_pixmap)
start=$EPOCHREALTIME
xrandr --delmonitor B
wait_until "the removal of B's file" test ! -e "$data/Pellucarion-B.bmp"
wait_until "a new root pixmap" sh -c "[ \"\$(xprop -root _XROOTPMAP_ID | sed 's/.*# //')\" != '$before' ]"
note "redrawn $(echo "$EPOCHREALTIME - $start" | bc) s after the monitor went (settling included)"
"$D" --root-pixmap "$shots/monitors-hotplug-unplugged.png"
composed 1920x1080 "$WORK/A.png"
expect_area "A" "$shots/monitors-hotplug-unplugged.png" 0 0 "$WORK/A.png"
expect_black "where B was" "$shots/monitors-hotplug-unplugged.png" 1920 0 1024 768
cmp "$settings" "$WORK/settings-before" || fail "the redraw changed the settings file"

before=$(root_pixmap)
start=$EPOCHREALTIME
xrandr --setmonitor C 800/211x600/158+2100+300 none
wait_until "C's wallpaper" test -e "$data/Pellucarion-C.bmp"
wait_until "a new root pixmap" sh -c "[ \"\$(xprop -root _XROOTPMAP_ID | sed 's/.*# //')\" != '$before' ]"
note "redrawn $(echo "$EPOCHREALTIME - $start" | bc) s after the monitor came (settling included)"
"$D" --root-pixmap "$shots/monitors-hotplug-plugged.png"
resized 800x600 "$WORK/C.png"
expect_area "A" "$shots/monitors-hotplug-plugged.png" 0 0 "$WORK/A.png"
expect_area "C" "$shots/monitors-hotplug-plugged.png" 2100 300 "$WORK/C.png"
expect_black "around C" "$shots/monitors-hotplug-plugged.png" 1920 0 180 1100

# A unplugged: C is left, and primary. A back at the origin: C was primary and is still there, so
# it stays primary; the calendar does not move with each replug.
xrandr --delmonitor A
wait_until "C's wallpaper as the primary's" sh -c "[ \"\$(identify -format '%wx%h' '$data/Pellucarion.bmp')\" = 800x600 ]"
wait_until "the removal of C's own file" test ! -e "$data/Pellucarion-C.bmp"
note "A unplugged: C is primary"
xrandr --setmonitor A 1920/508x1080/286+0+0 screen >/dev/null
wait_until "A's wallpaper" test -e "$data/Pellucarion-A.bmp"
expect_equal "the primary's file after the replug" "$(bmp_size "$data/Pellucarion.bmp")" 800x600
expect_equal "A's file" "$(bmp_size "$data/Pellucarion-A.bmp")" 1920x1080
kill -0 $TRAY_PID 2>/dev/null || fail "the program ended: $(cat "$WORK/tray.log")"
cmp "$settings" "$WORK/settings-before" || fail "the redraw changed the settings file"
note "settings file untouched"
echo "PASS: monitors-hotplug"
