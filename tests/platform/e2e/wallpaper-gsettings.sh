#!/usr/bin/env bash
# GNOME, Cinnamon and MATE through GSettings (dconf) on the session's private bus.
# Usage: wallpaper-gsettings.sh gnome|cinnamon|mate
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
. "$here/common.sh"
desktop=${1:?desktop}
case $desktop in
  gnome) schema=org.gnome.desktop.background; token=ubuntu:GNOME; keys="picture-uri picture-uri-dark"; kind=uri ;;
  cinnamon) schema=org.cinnamon.desktop.background; token=X-Cinnamon; keys=picture-uri; kind=uri ;;
  mate) schema=org.mate.background; token=MATE; keys=picture-filename; kind=path ;;
  *) fail "unknown desktop $desktop" ;;
esac

if [ "${2:-}" != inner ]; then
  need gsettings
  [ -x /usr/libexec/dconf-service ] || skip "dconf-service is not installed"
  gsettings list-schemas | grep -x "$schema" >/dev/null || skip "schema $schema is not installed"
  exec bash "$SESSION" --tray none -- bash "$0" "$desktop" inner
fi

make_work_dir
dir="$WORK/pic dir #1"
make_wallpapers "$dir"
enc="$WORK/pic%20dir%20%231"

expect_equal "backend for XDG_CURRENT_DESKTOP=$token" "$(XDG_CURRENT_DESKTOP=$token "$D" --which)" "$desktop"
XDG_CURRENT_DESKTOP=$token "$D" "$dir/wall.bmp" >/dev/null
for key in $keys; do
  if [ $kind = uri ]; then want="'file://$enc/wall.bmp'"; else want="'$dir/wall.bmp'"; fi
  expect_equal "$schema $key" "$(gsettings get $schema $key)" "$want"
done
expect_equal "$schema picture-options" "$(gsettings get $schema picture-options)" "'scaled'"

# The same path again: the value changes (alternate spelling) so the desktop reloads the file,
# and the next time it changes back.
cp "$dir/blue.bmp" "$dir/wall.bmp"
XDG_CURRENT_DESKTOP=$token "$D" "$dir/wall.bmp" >/dev/null
for key in $keys; do
  if [ $kind = uri ]; then want="'file://$enc/./wall.bmp'"; else want="'$dir/./wall.bmp'"; fi
  expect_equal "$schema $key, same path again" "$(gsettings get $schema $key)" "$want"
done
XDG_CURRENT_DESKTOP=$token "$D" "$dir/wall.bmp" >/dev/null
key=${keys%% *}
if [ $kind = uri ]; then want="'file://$enc/wall.bmp'"; else want="'$dir/wall.bmp'"; fi
expect_equal "$schema $key, third time" "$(gsettings get $schema $key)" "$want"

# Without a session bus dconf cannot save; that is reported, not passed over.
mkdir -m 700 "$WORK/nobus"
if env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY XDG_RUNTIME_DIR="$WORK/nobus" XDG_CURRENT_DESKTOP=$token \
    "$D" "$dir/wall.bmp" >/dev/null 2>"$WORK/err"; then
  fail "setting without a session bus was reported as done"
fi
grep "was not saved" "$WORK/err" >/dev/null || fail "unexpected message: $(cat "$WORK/err")"
note "without a bus: $(grep 'was not saved' "$WORK/err")"
echo "PASS: $desktop"
