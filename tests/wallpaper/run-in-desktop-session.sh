#!/usr/bin/env bash
# Runs a test command inside desktop-session; exit 77 (skipped) when the desktop cannot be had.
# Usage: run-in-desktop-session.sh DESKTOP_SESSION_SCRIPT COMMAND [ARGS...]
session=$1
shift
if [ ! -f "$session" ]; then
    echo "SKIP: desktop-session not found at $session"
    exit 77
fi
bash "$session" --tray none -- "$@"
status=$?
if [ "$status" -eq 125 ]; then
    echo "SKIP: desktop-session could not set up the desktop (see the message above)"
    exit 77
fi
exit "$status"
