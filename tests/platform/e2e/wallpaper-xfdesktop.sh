#!/usr/bin/env bash
# XFCE with xfdesktop drawing the desktop: found as running, drawn, and redrawn when the same
# path is set again after the file changed.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
. "$here/common.sh"
if [ "${1:-}" != inner ]; then
  need xfconf-query xfdesktop import gdbus
  exec bash "$SESSION" --tray none --fresh-home -- bash "$0" inner
fi
make_work_dir
make_wallpapers "$WORK"
shots=$(out_dir)

xfdesktop --disable-wm-check >"$WORK/xfdesktop.log" 2>&1 &
XFD=$!
trap 'set +e; kill $XFD 2>/dev/null; wait $XFD 2>/dev/null; rm -rf "$WORK"; true' EXIT
gdbus wait --session --timeout 60 org.xfce.xfdesktop || fail "xfdesktop did not start"
# xfdesktop writes its default backdrop keys while it starts (color-style, image-style, then
# last-image, seen in the bus traffic); set ours after the last of them.
has_last_image() { xfconf-query -c xfce4-desktop -l 2>/dev/null | grep '/last-image$' >/dev/null; }
wait_until has_last_image || fail "xfdesktop wrote no backdrop keys"
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
expect_equal "backend with xfdesktop running" "$("$D" --which)" xfce
"$D" "$WORK/wall.bmp" >/dev/null
wait_for_pixel x_shot "$shots/xfdesktop-red.png" 640 600 ff0000
expect_pixel "$shots/xfdesktop-red.png" 1270 10 ffffff

cp "$WORK/blue.bmp" "$WORK/wall.bmp"
"$D" "$WORK/wall.bmp" >/dev/null
wait_for_pixel x_shot "$shots/xfdesktop-blue.png" 640 600 0000ff
echo "PASS: xfdesktop"
