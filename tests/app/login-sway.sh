#!/usr/bin/env bash
# A new login on sway: sway forgets the wallpaper with the session. Here another background
# takes its place (as a new login's sway shows its own); the tray program, started, sets today's
# calendar wallpaper again through sway's IPC.
#   login-sway.sh PROGRAM CLI SOURCE_DIR      (PD_SET_WALLPAPER names pd-set-wallpaper)
set -u
PROGRAM=$1 CLI=$2 SRC=$3
here=$(cd "$(dirname "$0")" && pwd)
if [ "${4:-}" != inner ]; then
    exec bash "$here/../support/desktop-session" --tray none --fresh-home -- bash "$0" "$PROGRAM" "$CLI" "$SRC" inner
fi
. "$here/../platform/e2e/common.sh"
. "$here/../platform/e2e/sway-common.sh"
set +e +o pipefail
start_sway
. "$here/../support/e2e-lib.sh"
# sway's swaybg runs as another user: the wallpaper must be where it can read it.
export XDG_DATA_HOME=$WORK/data
mkdir -p -m 755 "$XDG_DATA_HOME"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$WORK/sky.png"
WALL=$XDG_DATA_HOME/pellucarion-diri/Pellucarion.bmp
# A swaybg started by sway is showing the file.
showing() {
    local p
    for p in $(pgrep -x swaybg); do
        tr '\0' '\n' </proc/$p/cmdline 2>/dev/null | grep -qxF "$1" && return 0
    done
    return 1
}

[ "$("$CLI" desktop)" = sway ] || bad "backend: $("$CLI" desktop)"
"$CLI" install --screen 640x480 "$WORK/sky.png" || bad "install failed"
chmod -R a+rX "$XDG_DATA_HOME"
wait_until showing "$WALL" && ok "sway shows the calendar wallpaper" || bad "no swaybg with the wallpaper"

# The next login's background.
swaymsg -s "$SWAYSOCK" output '*' bg '#204060' solid_color >/dev/null
wait_until eval '! showing "$WALL"' && ok "another background instead" || bad "the wallpaper is still shown"

"$PROGRAM" --autostart >"$WORK/program.log" 2>&1 &
P=$!
wait_until showing "$WALL" && ok "the tray program set today's wallpaper again at start-up" \
    || { bad "not set again"; cat "$WORK/program.log"; }
kill $P
wait $P
finish
