#!/usr/bin/env bash
# The headless desktop of the end-to-end tests: what the command finds inside, its exit status,
# nothing left running or on disk afterwards, signals, a missing tool, a component that fails.
# Exit 77 (skipped) when the desktop's tools are not installed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
SESSION=$here/desktop-session
. "$here/e2e-lib.sh"
for tool in Xvfb dbus-daemon trayer xev xprop xwininfo dbus-send import identify; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (see scripts/deps/base.txt)"
done
T=$(mktemp -d "${TMPDIR:-/tmp}/pd-session-test.XXXXXX")
trap 'rm -rf "$T"' EXIT
gone() { [ ! -e "/proc/$1" ] || [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# What the command finds, with the default tray host.
cat >"$T/inside.sh" <<'EOF'
out=$1
env >"$out/env"
stat -c %a "$XDG_RUNTIME_DIR" >"$out/runtime-mode"
for d in "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"; do
    [ -d "$d" ] && [ -z "$(ls -A "$d")" ] && echo "$d" >>"$out/fresh"
done
xwininfo -root | sed -n 's/.*-geometry //p' >"$out/root"
xwininfo -name panel | grep -E 'Map State|-geometry' >"$out/panel" 2>&1
dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >"$out/bus" 2>&1
sleep 1000 &
echo $! >"$out/leftover"
exit 7
EOF
bash "$SESSION" -- bash "$T/inside.sh" "$T" 2>"$T/stderr"
rc=$?
[ "$rc" = 7 ] && ok "exit status of the command" || { bad "exit status $rc, expected 7"; cat "$T/stderr"; }
dir=$(sed -n 's/^DSESSION_DIR=//p' "$T/env")
[ -n "$dir" ] && ok "DSESSION_DIR is set" || bad "no DSESSION_DIR"
grep -qx "DISPLAY=:[0-9]*" "$T/env" && ok "DISPLAY $(grep ^DISPLAY= "$T/env")" || bad "DISPLAY: $(grep ^DISPLAY "$T/env")"
grep -qx "XDG_SESSION_TYPE=x11" "$T/env" && ok "XDG_SESSION_TYPE=x11" || bad "XDG_SESSION_TYPE"
grep -q "^WAYLAND_DISPLAY=" "$T/env" && bad "WAYLAND_DISPLAY is set" || ok "WAYLAND_DISPLAY unset"
grep -qx "HOME=$HOME" "$T/env" && ok "HOME unchanged without --fresh-home" || bad "HOME changed"
for v in XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS; do
    grep -q "^$v=.*$dir/" "$T/env" && ok "$v in the session directory" || bad "$v: $(grep "^$v=" "$T/env")"
done
[ "$(wc -l <"$T/fresh" 2>/dev/null)" = 4 ] && ok "XDG directories exist and are empty" || bad "XDG directories: $(cat "$T/fresh")"
[ "$(cat "$T/runtime-mode")" = 700 ] && ok "XDG_RUNTIME_DIR mode 0700" || bad "XDG_RUNTIME_DIR mode $(cat "$T/runtime-mode")"
[ "$(cat "$T/root")" = "1280x800+0+0" ] && ok "screen 1280x800" || bad "screen $(cat "$T/root")"
grep -q IsViewable "$T/panel" && grep -q "200x32-0+0" "$T/panel" && ok "tray panel shown at the top right" \
    || bad "tray panel: $(cat "$T/panel")"
grep -q 'string "' "$T/bus" && ok "session bus answers" || bad "session bus: $(cat "$T/bus")"
gone "$(cat "$T/leftover")" && ok "a process left running was stopped" || bad "leftover $(cat "$T/leftover") runs"
[ ! -e "$dir" ] && ok "session directory removed" || bad "$dir is still there"
n=$(sed -n 's/^DISPLAY=://p' "$T/env")
[ ! -e "/tmp/.X11-unix/X$n" ] && ok "X server stopped" || bad "/tmp/.X11-unix/X$n is still there"

# The options: no tray, another screen size, a fresh HOME, a screenshot, keeping the directory.
rm -f "$T/env" "$T/panel"
bash "$SESSION" --tray none --screen 800x600x24 --fresh-home --screenshot "$T/shot.png" --keep -- \
    sh -c 'env >"$1/env"; xwininfo -root | sed -n "s/.*-geometry //p" >"$1/root"
           xwininfo -name panel >"$1/panel" 2>&1; ls -A "$HOME" >"$1/home"' sh "$T" 2>"$T/stderr"
rc=$?
[ "$rc" = 0 ] && ok "options: exit 0" || { bad "options: exit $rc"; cat "$T/stderr"; }
dir=$(sed -n 's/^DSESSION_DIR=//p' "$T/env")
grep -qx "HOME=$dir/home" "$T/env" && [ ! -s "$T/home" ] && ok "--fresh-home: an empty HOME in the session" \
    || bad "--fresh-home: $(grep ^HOME= "$T/env") holding $(cat "$T/home")"
[ "$(cat "$T/root")" = "800x600+0+0" ] && ok "--screen 800x600x24" || bad "--screen: $(cat "$T/root")"
grep -q IsViewable "$T/panel" && bad "--tray none still shows a panel" || ok "--tray none: no panel"
[ "$(identify -format %wx%h "$T/shot.png" 2>/dev/null)" = 800x600 ] && ok "--screenshot saved the screen" \
    || bad "--screenshot: $(identify "$T/shot.png" 2>&1)"
grep -q "session kept in $dir" "$T/stderr" && [ -d "$dir/log" ] && ok "--keep keeps and names the directory" \
    || bad "--keep: $(cat "$T/stderr")"
[ -n "$dir" ] && rm -rf "$dir"

# Two sessions at the same time get a display each.
cat >"$T/both.sh" <<'EOF'
echo "$DISPLAY" >"$1/display.$2"
for _ in $(seq 300); do [ -e "$1/display.a" ] && [ -e "$1/display.b" ] && exit 0; sleep 0.1; done
exit 1
EOF
bash "$SESSION" --tray none -- bash "$T/both.sh" "$T" a 2>"$T/stderr.a" &
A=$!
bash "$SESSION" --tray none -- bash "$T/both.sh" "$T" b 2>"$T/stderr.b"
rb=$?
wait $A
ra=$?
[ "$ra$rb" = 00 ] && [ "$(cat "$T/display.a")" != "$(cat "$T/display.b")" ] \
    && ok "two sessions at once: $(cat "$T/display.a") and $(cat "$T/display.b")" \
    || bad "two sessions: status $ra/$rb, displays $(cat "$T/display.a" "$T/display.b" 2>&1 | tr '\n' ' ')"

# SIGTERM to the launcher reaches the command, stops everything and is reported as 128+15.
bash "$SESSION" -- sh -c 'echo "$$ $DSESSION_DIR" >"$1/running"; exec sleep 1000' sh "$T" 2>"$T/stderr" &
L=$!
for _ in $(seq 300); do [ -s "$T/running" ] && break; sleep 0.1; done
read -r cmd dir <"$T/running"
kill -TERM $L
wait $L
rc=$?
[ "$rc" = 143 ] && ok "SIGTERM: exit 143" || { bad "SIGTERM: exit $rc"; cat "$T/stderr"; }
gone "$cmd" && [ ! -e "$dir" ] && ok "SIGTERM: command stopped, directory removed" || bad "SIGTERM: $cmd or $dir left"

# A tool missing: 125 and the Debian package to install.
mkdir "$T/empty-path"
PATH=$T/empty-path "$BASH" "$SESSION" -- true 2>"$T/stderr"
rc=$?
[ "$rc" = 125 ] && grep -q "Xvfb (Debian package: xvfb)" "$T/stderr" && grep -q "apt-get install.* xvfb" "$T/stderr" \
    && ok "missing Xvfb: 125 and its package" || bad "missing Xvfb: exit $rc, $(cat "$T/stderr")"

# A component that cannot start: 125 with its log, and the command is not run.
bash "$SESSION" --screen 640x480x3 -- touch "$T/ran" 2>"$T/stderr"
rc=$?
[ "$rc" = 125 ] && grep -q "Xvfb did not start" "$T/stderr" && [ ! -e "$T/ran" ] \
    && ok "Xvfb failing: 125, command not run" || bad "Xvfb failing: exit $rc, $(cat "$T/stderr")"
finish
