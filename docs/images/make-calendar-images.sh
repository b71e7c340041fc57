#!/usr/bin/env bash
# Makes the README's pictures of the calendar settings, from a build in BUILD_DIR (default: build):
#   docs/images/calendar-settings-wallpaper.png  a Monday-first calendar with week numbers at the
#                                                bottom left, composed by the command line
#   docs/images/calendar-three-months.png        three months side by side, composed by the
#                                                command line
#   docs/images/calendar-options-window.png      the Calendar options window, as the end-to-end
#                                                test of the real program shows it in a headless
#                                                desktop (tests/support/desktop-session)
#
#   docs/images/make-calendar-images.sh [BUILD_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
for program in pellucarion-diri pellucarion-diri-cli; do
    [ -x "$build/bin/$program" ] || { echo "no $build/bin/$program: build it first" >&2; exit 1; }
done

# A fixed date and locale make it reproducible; 1280 x 720 keeps the file small.
QT_QPA_PLATFORM=offscreen "$build/bin/pellucarion-diri-cli" compose "$root/data/Images/night-sea.jpg" \
    -o "$here/calendar-settings-wallpaper.png" --size 1280x720 --screen 1280x720 --date 2026-12-17 \
    --locale en_GB --week-start monday --week-numbers --corner bottom-left
echo "wrote $here/calendar-settings-wallpaper.png"

QT_QPA_PLATFORM=offscreen "$build/bin/pellucarion-diri-cli" compose "$root/data/Images/dusk-hills.jpg" \
    -o "$here/calendar-three-months.png" --size 1280x720 --screen 1280x720 --date 2026-12-17 \
    --locale en_GB --months 3
echo "wrote $here/calendar-three-months.png"

bash "$root/tests/support/desktop-session" --fresh-home -- \
    bash "$root/tests/app/calendar-e2e.sh" "$build/bin/pellucarion-diri" "$build/bin/pellucarion-diri-cli" \
    "$here/calendar-options-window.png" >/dev/null
convert "$here/calendar-options-window.png" -strip "$here/calendar-options-window.png"
echo "wrote $here/calendar-options-window.png"
