#!/usr/bin/env bash
# Runs inside desktop-session: `show` with no tray program running starts one as a launcher would,
# in a session of its own with its output nowhere, not tied to the terminal the tool ran in.
#   show-detached.sh CLI
set -u
CLI=$1
NAME=net.brastelmark.PellucarionDiri
. "$(dirname "$0")/../support/e2e-lib.sh"
bus_owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner $NAME 2>/dev/null | grep -q true; }
ERR=$DSESSION_DIR/tool.err
"$CLI" show 2>"$ERR" && ok "show starts the tray program" || bad "show failed: $(cat "$ERR")"
wait_until bus_owned || { bad "no tray program on the bus"; finish; exit 1; }
P=$(pgrep -f -n "pellucarion-diri --show")
[ -n "$P" ] || { bad "no process"; finish; exit 1; }
[ "$(ps -o sid= -p "$P" | tr -d ' ')" != "$(ps -o sid= -p $$ | tr -d ' ')" ] \
    && ok "a session of its own" || bad "in the tool's session"
[ "$(readlink "/proc/$P/fd/2")" = /dev/null ] && [ "$(readlink "/proc/$P/fd/1")" = /dev/null ] \
    && ok "its output goes nowhere" || bad "its output: $(readlink "/proc/$P/fd/1") $(readlink "/proc/$P/fd/2")"
[ "$(ps -o ppid= -p "$P" | tr -d ' ')" != $$ ] && ok "not a child of the shell" || bad "a child of the shell"
gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri -m $NAME.Exit >/dev/null 2>&1
wait_until program_ended && ok "Exit ends it" || { bad "still running after Exit"; kill "$P"; }
finish
