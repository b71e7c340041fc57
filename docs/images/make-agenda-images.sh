#!/usr/bin/env bash
# Makes the pictures of the agenda, from a build in BUILD_DIR (default: build), with a week of
# made-up events on 17 December 2026 (tests/calendar/AgendaGallery.cpp):
#   docs/images/agenda-en.png   English (en_GB), titles
#   docs/images/agenda-de.png   German, titles, the calendar at the bottom: the agenda above it
#   docs/images/agenda-ja.png   Japanese, titles
#   docs/images/agenda-ar.png   Egyptian Arabic, right to left, titles
#   docs/images/agenda-busy.png English, times only
#
#   docs/images/make-agenda-images.sh [BUILD_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
gallery=$(find "$build" -name pd-agenda-gallery -type f -perm -u+x | head -n 1)
[ -n "$gallery" ] || { echo "no pd-agenda-gallery in $build: build it first" >&2; exit 1; }

shot() { # NAME LOCALE MODE CORNER
    QT_QPA_PLATFORM=offscreen "$gallery" "$root/data/Images/night-sea.jpg" "$here/$1" "$2" "$3" "$4"
    convert "$here/$1" -strip "$here/$1"
    echo "wrote $here/$1"
}
shot agenda-en.png en_GB titles 0
shot agenda-de.png de_DE titles 2
shot agenda-ja.png ja_JP titles 0
shot agenda-ar.png ar_EG titles 1
shot agenda-busy.png en_GB busy 0
