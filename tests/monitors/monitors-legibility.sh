#!/usr/bin/env bash
# Legibility=auto on two RandR monitors of different shapes: each monitor's calendar is judged
# from its own part of the picture. The picture is bright but for its top right, where the
# landscape monitor's calendar lies: that one stays the designed calendar, pixel for pixel; the
# portrait monitor's calendar reaches over bright and dark and must be legible all over it.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/monitors-common.sh"
CHECK=${PD_LEGIBILITY_CHECK:?PD_LEGIBILITY_CHECK must name pd-legibility-check}
if [ "${1:-}" != inner ]; then
  need xrandr convert
  exec bash "$SESSION" --tray none --screen 3000x1920x24 -- bash "$0" inner
fi
make_work_dir
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
PICTURE=$WORK/picture.png
convert -size 1600x1000 -seed 7 plasma:fractal -modulate 185,25 \
  \( -size 500x620 -seed 9 plasma:'#1c1c30'-'#2a2430' -blur 0x2 \) -geometry +1100+0 -composite "$PICTURE"

xrandr --setmonitor A 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor B 1080/286x1920/508+1920+0 none
for mode in off auto; do
  "$CLI" compose "$PICTURE" --monitors --calendar-monitors all -o "$WORK/$mode" --legibility "$mode" \
    --date 2026-12-17 --locale en_GB >/dev/null
done
resized 1920x1080 "$WORK/A-fitted.png"
resized 1080x1920 "$WORK/B-fitted.png"

cmp -s "$WORK/off/Pellucarion.bmp" "$WORK/auto/Pellucarion.bmp" ||
  fail "A: over the dark part the calendar is not the designed one"
note "A: the designed calendar, byte for byte"
! cmp -s "$WORK/off/Pellucarion-B.bmp" "$WORK/auto/Pellucarion-B.bmp" || fail "B: auto left the calendar as it was"
"$CHECK" "$WORK/B-fitted.png" "$WORK/off/Pellucarion-B.bmp" >"$WORK/off-B.txt" &&
  fail "B with off is legible already; the picture proves nothing ($(cat "$WORK/off-B.txt"))"
note "B with off: $(cat "$WORK/off-B.txt")"
result=$("$CHECK" "$WORK/B-fitted.png" "$WORK/auto/Pellucarion-B.bmp") || fail "B with auto: $result"
note "B with auto: $result"
result=$("$CHECK" "$WORK/A-fitted.png" "$WORK/auto/Pellucarion.bmp") || fail "A with auto: $result"
note "A with auto: $result"
echo "PASS: monitors-legibility"
