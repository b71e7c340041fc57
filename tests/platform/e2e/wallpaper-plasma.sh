#!/usr/bin/env bash
# KDE Plasma: plasmashell under Xvfb takes the script over D-Bus. The path holds quotes,
# backslashes and a script-like text that must stay inside the string.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
. "$here/common.sh"
if [ "${1:-}" != inner ]; then
  need plasmashell gdbus import
  exec bash "$SESSION" --tray none --fresh-home -- bash "$0" inner
fi
make_work_dir
dir="$WORK/it's \"quoted\" \\ \"; throw 1; \" ü"
make_wallpapers "$dir"
shots=$(out_dir)

QT_QUICK_BACKEND=software plasmashell --no-respawn >"$WORK/plasma.log" 2>&1 &
PLASMA=$!
trap 'set +e; kill $PLASMA 2>/dev/null; wait $PLASMA 2>/dev/null; rm -rf "$WORK"; true' EXIT
gdbus wait --session --timeout 90 org.kde.plasmashell || { tail -20 "$WORK/plasma.log"; fail "plasmashell did not start"; }

expect_equal "backend for XDG_CURRENT_DESKTOP=KDE" "$(XDG_CURRENT_DESKTOP=KDE "$D" --which)" plasma
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
expect_equal "backend with plasmashell running" "$("$D" --which)" plasma
# Until the shell has made its desktops, the backend reports that there is none yet.
retry 60 "$D" "$dir/wall.bmp" >/dev/null || fail "plasmashell did not take the wallpaper"
rc="$XDG_CONFIG_HOME/plasma-org.kde.plasma.desktop-appletsrc"
for _ in $(seq 150); do grep -q '^Image=' "$rc" 2>/dev/null && break; sleep 0.2; done
image=$(grep '^Image=' "$rc" | head -1)
expect_equal "appletsrc Image" "$image" "Image=file://$WORK/it%27s%20%22quoted%22%20%5C%20%22%3B%20throw%201%3B%20%22%20%C3%BC/wall.bmp"
wait_for_pixel x_shot "$shots/plasma-red.png" 640 600 ff0000
expect_pixel "$shots/plasma-red.png" 1270 10 ffffff

cp "$dir/blue.bmp" "$dir/wall.bmp"
"$D" "$dir/wall.bmp" >/dev/null
wait_for_pixel x_shot "$shots/plasma-blue.png" 640 600 0000ff
echo "PASS: plasma"
