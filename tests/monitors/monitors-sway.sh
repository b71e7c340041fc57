#!/usr/bin/env bash
# sway headless with two outputs of different modes, one at scale 2 (1024x768 logical, 2048x1536
# device pixels), found over sway's socket:
# each output's background is its own file at its own size in device pixels.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/monitors-common.sh"
. "$here/../platform/e2e/sway-common.sh"
need convert identify
start_sway
shots=$(out_dir)
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
data=$XDG_DATA_HOME/pellucarion-diri
PICTURE=$WORK/picture.jpg
make_picture "$PICTURE"
chmod 644 "$PICTURE"

swaymsg create_output >/dev/null
swaymsg output HEADLESS-2 mode 2048x1536 scale 2 pos 1280 0 >/dev/null
swaymsg output HEADLESS-1 pos 0 0 >/dev/null

# As a job started without a display connection would run it: only the socket.
run() { env -u DISPLAY -u WAYLAND_DISPLAY XDG_CURRENT_DESKTOP=sway "$@"; }
listed=$(run "$CLI" monitors)
echo "$listed"
expect_equal "monitors" "$listed" "Monitors reported by sway (wallpaper set by sway):
  HEADLESS-1 1280x800+0+0 scale 1 primary	$data/Pellucarion.bmp
  HEADLESS-2 2048x1536+1280+0 scale 2	$data/Pellucarion-HEADLESS-2.bmp"
run "$CLI" install "$PICTURE"
expect_equal "HEADLESS-1's file" "$(bmp_size "$data/Pellucarion.bmp")" 1280x800
expect_equal "HEADLESS-2's file" "$(bmp_size "$data/Pellucarion-HEADLESS-2.bmp")" 2048x1536

# The swaybg that sway started has each output with its own file.
want="-o HEADLESS-1 -i $data/Pellucarion.bmp -m fit -o HEADLESS-2 -i $data/Pellucarion-HEADLESS-2.bmp -m fit"
found=
for _ in $(seq 100); do
  for p in $(ps -o pid= -u nobody 2>/dev/null; ps -o pid= --ppid $SWAY); do
    args=$(tr '\0' ' ' </proc/$p/cmdline 2>/dev/null || true)
    case $args in *"$want"*) found=$p ;; esac
  done
  [ -n "$found" ] && break
  sleep 0.1
done
[ -n "$found" ] || { ps -o pid=,args= -u nobody || true; fail "no swaybg with each output's file"; }
note "swaybg (pid $found): $want"

# What each output shows, in its own device pixels.
composed 1280x800 "$WORK/one.png"
resized 2048x1536 "$WORK/two.png"
# shows OUTPUT SHOT REFERENCE: a screenshot of OUTPUT at its own scale is REFERENCE.
shows() {
  XDG_RUNTIME_DIR="$SWAY_RUN" WAYLAND_DISPLAY=wayland-1 grim -o "$1" "$2" 2>/dev/null &&
    "$D" --same-area "$2" 0 0 "$3" 2>/dev/null
}
wait_until "HEADLESS-1 showing its wallpaper" shows HEADLESS-1 "$shots/monitors-sway-1.png" "$WORK/one.png"
expect_area "HEADLESS-1" "$shots/monitors-sway-1.png" 0 0 "$WORK/one.png"
wait_until "HEADLESS-2 showing its wallpaper" shows HEADLESS-2 "$shots/monitors-sway-2.png" "$WORK/two.png"
expect_area "HEADLESS-2 (scale 2)" "$shots/monitors-sway-2.png" 0 0 "$WORK/two.png"

# The tray program on sway follows its outputs: a third one made while it runs gets its own file.
TRAY=${PD_TRAY:?PD_TRAY must name the pellucarion-diri program}
env -u DISPLAY XDG_CURRENT_DESKTOP=sway XDG_RUNTIME_DIR="$SWAY_RUN" WAYLAND_DISPLAY=wayland-1 \
  QT_QPA_PLATFORM=wayland "$TRAY" >"$WORK/tray.log" 2>&1 &
TRAY_PID=$!
trap 'set +e; kill $TRAY_PID $SWAY 2>/dev/null; wait $TRAY_PID $SWAY 2>/dev/null; rm -rf "$WORK"; true' EXIT
# Without a notification area the program shows its window once its start-up is through.
program_window() { swaymsg -t get_tree | grep -q '"name": "Pellucarion Diri 1.0"'; }
wait_until "the program's window" program_window
swaymsg create_output >/dev/null
wait_until "HEADLESS-3's wallpaper" test -e "$data/Pellucarion-HEADLESS-3.bmp"
note "the tray program made $(basename "$data/Pellucarion-HEADLESS-3.bmp") ($(bmp_size "$data/Pellucarion-HEADLESS-3.bmp"))"
kill -0 $TRAY_PID 2>/dev/null || fail "the program ended: $(cat "$WORK/tray.log")"
echo "PASS: monitors-sway"
