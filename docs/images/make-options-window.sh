#!/usr/bin/env bash
# Makes docs/images/options-window.png: the real options window as a new user sees it, whose
# collection is ~/Pictures/Wallpapers holding the bundled sample pictures.
#
#   docs/images/make-options-window.sh [BUILD_DIR]     (default: build; needs its pellucarion-diri)
#
# The program runs on a headless X server (Xvfb, no window manager, no tray, so it shows its window
# at start-up) with a fresh home. So that the collection field shows /home/user/... and no path of
# this machine, the home lives in a private mount namespace (unshare; unprivileged user namespaces
# must be allowed): nothing outside the script's temporary directory is touched.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ "${1:-}" != --inside ]; then
    build=$(cd "${1:-$root/build}" && pwd)
    [ -x "$build/bin/pellucarion-diri" ] || { echo "no $build/bin/pellucarion-diri: build it first" >&2; exit 1; }
    for tool in Xvfb xdotool xwininfo import convert identify unshare; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    done
    # Everything the inside needs is copied out first: /home, where the checkout may live, is
    # covered by the fresh one.
    stage=$(mktemp -d "${TMPDIR:-/tmp}/pd-options-shot.XXXXXX")
    trap 'rm -rf "$stage"' EXIT
    mkdir -p "$stage/bin" "$stage/samples"
    cp "$build/bin/pellucarion-diri" "$stage/bin/"
    cp "$root"/data/Images/* "$stage/samples/"
    cp "$0" "$stage/make.sh"
    unshare --user --map-root-user --mount bash "$stage/make.sh" --inside "$stage"
    cp "$stage/options-window.png" "$here/options-window.png"
    echo "wrote $here/options-window.png"
    exit 0
fi

# Inside the namespace.
stage=$2
mount -t tmpfs tmpfs /home
export HOME=/home/user
collection=$HOME/Pictures/Wallpapers
mkdir -p "$collection"
cp "$stage"/samples/* "$collection/"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION \
    DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export XDG_RUNTIME_DIR=$stage/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
program=$stage/bin/pellucarion-diri
title='^Pellucarion Diri 1\.0$'

# Xvfb tells its display number on a pipe once it accepts clients.
mkfifo "$stage/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$stage/display" 2>"$stage/xvfb.log" &
xvfb=$!
read -r number <"$stage/display"
export DISPLAY=:$number
cleanup() { kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT

# First run, as a user would: type the collection into the field, install dusk-hills.jpg (the
# third picture, the one of the README's sample wallpaper), then Close, which saves the settings.
# The second run then has today's wallpaper and draws no random one of its own.
timeout 120 "$program" >"$stage/run1.log" 2>&1 &
p=$!
w=$(xdotool search --sync --onlyvisible --name "$title" | head -1)
eval "$(xdotool getwindowgeometry --shell "$w")"
xdotool mousemove $((X + 150)) $((Y + 73)) click 1 key ctrl+a type --delay 5 "$collection"
xdotool mousemove $((X + 450)) $((Y + 84)) click 1    # the third entry of the list
xdotool mousemove $((X + 320)) $((Y + 257)) click 1   # Install
xdotool mousemove $((X + 561)) $((Y + 301)) click 1   # Close
wait "$p"
grep -q "dusk-hills.jpg" "$HOME/.local/share/pellucarion-diri/pellucarionlite.cfg" \
    || { echo "the first run did not install dusk-hills.jpg:" >&2; cat "$stage/run1.log" >&2; exit 1; }

# Second run: the window as the saved settings give it.
timeout 120 "$program" >"$stage/run2.log" 2>&1 &
p=$!
w=$(xdotool search --sync --onlyvisible --name "$title" | head -1)
# The keyboard goes to the root window, so that no field shows a blinking caret (the program gives
# its window the keyboard as it shows it, and may do so after this has run: hence the loop). Three
# shots over most of a caret's blink (Qt's 1 s) that agree, with the keyboard still away, show a
# window at rest.
rootwin=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
shot() { import -window "$w" "ppm:$stage/$1.ppm"; }
painted() { [ "$(identify -format %k "$stage/$1.ppm")" -gt 50 ]; }
settled=''
for _ in $(seq 30); do
    xdotool windowfocus --sync "$rootwin"
    shot a
    sleep 0.35
    shot b
    sleep 0.35
    shot c
    if [ "$(xdotool getwindowfocus)" = "$rootwin" ] && cmp -s "$stage/a.ppm" "$stage/b.ppm" \
        && cmp -s "$stage/b.ppm" "$stage/c.ppm" && painted c; then
        settled=1
        break
    fi
done
[ -n "$settled" ] || { echo "the window did not settle" >&2; exit 1; }
convert "$stage/c.ppm" -strip "$stage/options-window.png"
eval "$(xdotool getwindowgeometry --shell "$w")"
xdotool mousemove $((X + 561)) $((Y + 301)) click 1   # Close
wait "$p"
