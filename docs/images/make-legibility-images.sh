#!/usr/bin/env bash
# Makes the README's pictures of Legibility, from a build in BUILD_DIR (default: build): the same
# bright picture (a pale winter sky over snow, drawn here with ImageMagick) composed by the
# command line with Legibility off and auto:
#   docs/images/legibility-off.png
#   docs/images/legibility-auto.png
#
#   docs/images/make-legibility-images.sh [BUILD_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cli=$build/bin/pellucarion-diri-cli
[ -x "$cli" ] || { echo "no $cli: build it first" >&2; exit 1; }
command -v convert >/dev/null || { echo "needs ImageMagick's convert" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Sky fading to white toward the horizon, soft clouds, and a snow field below.
convert -size 1280x430 gradient:'#a9cdee'-'#f4f8fc' "$work/sky.png"
convert -seed 7 -size 320x108 plasma:'#ffffff'-'#d8e6f4' -blur 0x6 -modulate 100,12 -resize 1280x430! "$work/clouds.png"
convert "$work/sky.png" "$work/clouds.png" -compose blend -define compose:args=45 -composite "$work/sky2.png"
convert -seed 11 -size 320x73 plasma:'#ffffff'-'#e4ecf4' -blur 0x3 -modulate 100,8 -resize 1280x290! "$work/snow.png"
convert "$work/sky2.png" "$work/snow.png" -append -quality 92 "$work/snow.jpg"

# A fixed date and locale make it reproducible; 1280 x 720 keeps the files small.
for mode in off auto; do
    QT_QPA_PLATFORM=offscreen "$cli" compose "$work/snow.jpg" -o "$work/legibility-$mode.png" \
        --size 1280x720 --screen 1280x720 --date 2026-12-17 --locale en_GB --legibility "$mode"
    convert "$work/legibility-$mode.png" -strip "$here/legibility-$mode.png"
    echo "wrote $here/legibility-$mode.png"
done
