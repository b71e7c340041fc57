#!/usr/bin/env bash
# Runs inside desktop-session --tray none: the real program, in German, read from outside through
# AT-SPI (at-spi2-core's bus, pyatspi); its Close button pressed by an assistive tool's action ends
# it and saves the stretch box that the tool unchecked.
#   atspi-e2e.sh PROGRAM
set -u
PROGRAM=$1
SETTINGS=$XDG_DATA_HOME/pellucarion-diri/pellucarionlite.cfg
. "$(dirname "$0")/../support/e2e-lib.sh"

for need in gdbus:libglib2.0-bin /usr/bin/python3:python3-pyatspi /usr/libexec/at-spi-bus-launcher:at-spi2-core; do
    tool=${need%%:*}
    command -v "$tool" >/dev/null 2>&1 || [ -x "$tool" ] || { echo "missing $tool (Debian package ${need#*:})"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing pyatspi (Debian package python3-pyatspi)"; exit 1; }

# What a desktop does when the user turns a screen reader on: the bus launcher starts on demand.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null &&
    ok "accessibility bus enabled" || bad "cannot enable the accessibility bus"

LANGUAGE=de "$PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
P=$!
/usr/bin/python3 "$(dirname "$0")/atspi-tree.py" && ok "tree read from outside" || bad "accessibility tree"
expect_end "Close pressed through AT-SPI"
stretch=$(od -An -tu1 -j520 -N1 "$SETTINGS" 2>/dev/null | tr -d ' ')
[ "$stretch" = 0 ] && ok "the unchecked stretch box was saved" || bad "stretch byte in the settings: '$stretch'"
finish
