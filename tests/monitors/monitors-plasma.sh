#!/usr/bin/env bash
# KDE Plasma: the monitors are plasmashell's screens, asked over D-Bus. Under Xvfb the shell sees
# one screen whatever RandR monitors are set (its Qt 5 goes by outputs, and Xvfb has one), so this
# checks that its one screen is what gets composed and set, and that the script giving each screen
# its own file runs in the real shell (screen 0 gets the first); several screens cannot be made
# here.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/monitors-common.sh"
if [ "${1:-}" != inner ]; then
  need xrandr plasmashell gdbus convert identify
  exec bash "$SESSION" --tray none --fresh-home --screen 3000x1100x24 -- bash "$0" inner
fi
make_work_dir
data=$XDG_DATA_HOME/pellucarion-diri
PICTURE=$WORK/picture.jpg
make_picture "$PICTURE"
xrandr --setmonitor A 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor B 1024/270x768/203+1920+0 none

QT_QUICK_BACKEND=software plasmashell --no-respawn >"$WORK/plasma.log" 2>&1 &
PLASMA=$!
trap 'set +e; kill $PLASMA 2>/dev/null; wait $PLASMA 2>/dev/null; rm -rf "$WORK"; true' EXIT
gdbus wait --session --timeout 90 org.kde.plasmashell || { tail -20 "$WORK/plasma.log"; fail "plasmashell did not start"; }
export XDG_CURRENT_DESKTOP=KDE
has_desktop() { gdbus call --session -d org.kde.plasmashell -o /PlasmaShell -m org.kde.PlasmaShell.evaluateScript \
  'if (desktops().length == 0) throw new Error("none yet")' >/dev/null 2>&1; }
wait_until "Plasma's desktop" has_desktop

listed=$("$CLI" monitors)
echo "$listed"
expect_equal "monitors" "$listed" "Monitors reported by Plasma (wallpaper set by plasma):
  screen0 3000x1100+0+0 scale 1 primary	$data/Pellucarion.bmp"
"$CLI" install "$PICTURE"
expect_equal "the wallpaper" "$(bmp_size "$data/Pellucarion.bmp")" 3000x1100
rc="$XDG_CONFIG_HOME/plasma-org.kde.plasma.desktop-appletsrc"
image() { grep -q "^Image=file://$data/Pellucarion.bmp\$" "$rc" 2>/dev/null; }
wait_until "the appletsrc's Image" image
note "appletsrc: $(grep '^Image=' "$rc" | head -1)"

# One file per screen: the shell takes the script, and its one desktop (screen 0) shows the first.
make_wallpapers "$WORK/walls"
"$D" --backend plasma --monitors "$WORK/walls/red.bmp" "$WORK/walls/blue.bmp" >/dev/null
red() { grep -q "^Image=file://$WORK/walls/red.bmp\$" "$rc" 2>/dev/null; }
wait_until "the appletsrc's Image for screen 0" red
shots=$(out_dir)
wait_for_pixel x_shot "$shots/monitors-plasma-red.png" 640 600 ff0000
echo "PASS: monitors-plasma"
