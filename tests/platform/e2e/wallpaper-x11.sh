#!/usr/bin/env bash
# A plain X session: the root window's pixmap, _XROOTPMAP_ID and ESETROOT_PMAP_ID.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
. "$here/common.sh"
if [ "${1:-}" != inner ]; then
  need xprop import
  exec bash "$SESSION" --tray none -- bash "$0" inner
fi
make_work_dir
make_wallpapers "$WORK"
shots=$(out_dir)

unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
expect_equal "backend in a bare X session" "$("$D" --which)" x11
pixmaps() { xprop -root _XROOTPMAP_ID ESETROOT_PMAP_ID | sed 's/.*# //' | tr '\n' ' '; }

"$D" "$WORK/wall.bmp" >/dev/null
first=$(pixmaps)
set -- $first
[ "$1" = "$2" ] && [ "$1" != 0x0 ] || fail "root pixmap atoms: $first"
note "root pixmap atoms: $first"
wait_for_pixel x_shot "$shots/x11-red.png" 10 10 ff0000
expect_pixel "$shots/x11-red.png" 1270 10 ffffff

cp "$WORK/blue.bmp" "$WORK/wall.bmp"
"$D" "$WORK/wall.bmp" >/dev/null
second=$(pixmaps)
set -- $second
[ "$1" = "$2" ] && [ "$second" != "$first" ] || fail "root pixmap atoms after the second set: $second (before: $first)"
note "root pixmap atoms: $second"
# The client that kept the first pixmap was ended, so the server freed it.
set -- $first
! "$D" --drawable-exists "$1" || fail "the previous wallpaper pixmap $1 was not freed"
set -- $second
"$D" --drawable-exists "$1" || fail "the wallpaper pixmap $1 does not exist"
note "previous pixmap freed, the new one kept"
wait_for_pixel x_shot "$shots/x11-blue.png" 10 10 0000ff
echo "PASS: x11"
