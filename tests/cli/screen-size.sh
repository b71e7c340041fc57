#!/usr/bin/env bash
# compose and install take the same default screen size: the primary screen in device pixels,
# from the X display when Qt's platform is offscreen. Runs inside desktop-session --screen 1280x1024.
#   screen-size.sh CLI PICTURE
set -u
CLI=$1
PIC=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data HOME=$T QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
printf '[General]\nWallpaperCommand=cp %%f %s\n' "$T/shown.bmp" >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
# WIDTHxHEIGHT of a 24-bit BMP, from its header.
bmpsize() { od -An -t d4 -j 18 -N 8 "$1" | awk '{print $1 "x" $2}'; }
fail=0
"$CLI" compose "$PIC" -o "$T/composed.bmp" >"$T/log" 2>&1 || { echo "FAIL: compose: $(cat "$T/log")"; exit 1; }
"$CLI" install "$PIC" >"$T/log" 2>&1 || { echo "FAIL: install: $(cat "$T/log")"; exit 1; }
[ "$(bmpsize "$T/composed.bmp")" = 1280x1024 ] || { echo "FAIL: compose took $(bmpsize "$T/composed.bmp")"; fail=1; }
[ "$(bmpsize "$T/shown.bmp")" = 1280x1024 ] || { echo "FAIL: install took $(bmpsize "$T/shown.bmp")"; fail=1; }
exit $fail
