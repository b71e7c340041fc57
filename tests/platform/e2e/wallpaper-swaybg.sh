#!/usr/bin/env bash
# Another wlroots compositor (here sway without its IPC): a swaybg process of our own, replaced
# by the next one.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
. "$here/common.sh"
. "$here/sway-common.sh"
start_sway
shots=$(out_dir)
make_wallpapers "$WORK/pics"
unset SWAYSOCK DISPLAY
export WAYLAND_DISPLAY=$SWAY_RUN/wayland-1 XDG_RUNTIME_DIR="$WORK/client-run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

expect_equal "backend for XDG_CURRENT_DESKTOP=Hyprland" "$(XDG_CURRENT_DESKTOP=Hyprland "$D" --which)" swaybg
XDG_CURRENT_DESKTOP=Hyprland "$D" "$WORK/pics/wall.bmp" >/dev/null
first=$(cat "$XDG_RUNTIME_DIR/pellucarion-diri-swaybg.pid")
trap 'set +e; kill $SWAY $(cat "$XDG_RUNTIME_DIR/pellucarion-diri-swaybg.pid") 2>/dev/null; wait $SWAY 2>/dev/null; rm -rf "$WORK"; true' EXIT
wait_for_pixel shoot "$shots/swaybg-red.png" 10 400 ff0000

cp "$WORK/pics/blue.bmp" "$WORK/pics/wall.bmp"
XDG_CURRENT_DESKTOP=Hyprland "$D" "$WORK/pics/wall.bmp" >/dev/null
second=$(cat "$XDG_RUNTIME_DIR/pellucarion-diri-swaybg.pid")
# Running, not a zombie waiting for a parent to collect it.
alive() { [ -r /proc/$1/stat ] && [ "$(cut -d' ' -f3 /proc/$1/stat)" != Z ]; }
[ "$first" != "$second" ] && alive "$second" || fail "no new swaybg"
ended() { ! alive "$1"; }
wait_until ended "$first" || fail "the previous swaybg ($first) still runs"
note "swaybg $first replaced by $second"
wait_for_pixel shoot "$shots/swaybg-blue.png" 10 400 0000ff
echo "PASS: swaybg"
