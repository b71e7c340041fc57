#!/usr/bin/env bash
# XFCE's settings without xfdesktop running: the backdrop keys are created for the display's
# monitors (xfdesktop makes them itself once it runs).
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
. "$here/common.sh"
if [ "${1:-}" != inner ]; then
  need xfconf-query
  [ -x /usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd ] || command -v xfconfd >/dev/null ||
    ls /usr/lib/*/xfce4/xfconf/xfconfd >/dev/null 2>&1 || skip "xfconfd is not installed"
  exec bash "$SESSION" --tray none --fresh-home -- bash "$0" inner
fi
make_work_dir
make_wallpapers "$WORK"

expect_equal "backend for XDG_CURRENT_DESKTOP=XFCE" "$(XDG_CURRENT_DESKTOP=XFCE "$D" --which)" xfce
XDG_CURRENT_DESKTOP=XFCE "$D" "$WORK/wall.bmp" >/dev/null
keys=$(xfconf-query -c xfce4-desktop -l | grep '/last-image$' || true)
[ -n "$keys" ] || fail "no last-image key was created"
for key in $keys; do
  expect_equal "$key" "$(xfconf-query -c xfce4-desktop -p "$key")" "$WORK/wall.bmp"
  expect_equal "${key%last-image}image-style" "$(xfconf-query -c xfce4-desktop -p "${key%last-image}image-style")" 4
done
# An existing key of another monitor is set too.
xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitorOther-1/workspace1/last-image -n -t string -s /old.png
XDG_CURRENT_DESKTOP=XFCE "$D" "$WORK/wall.bmp" >/dev/null
expect_equal "other monitor's key" "$(xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitorOther-1/workspace1/last-image)" "$WORK/wall.bmp"
for key in $keys; do
  expect_equal "$key, same path again" "$(xfconf-query -c xfce4-desktop -p "$key")" "$WORK/./wall.bmp"
done
echo "PASS: xfce"
