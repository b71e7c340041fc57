#!/usr/bin/env bash
# doctor on the calendar's font and colours as kept: a family that is not installed and a colour
# that is none get a line each; ones the drawing can use get none.
#   doctor-calendar.sh PELLUCARION-DIRI-CLI
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/e2e-lib.sh"
CLI=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data XDG_CACHE_HOME=$T/cache QT_QPA_PLATFORM=offscreen LANGUAGE=en LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
mkdir -p "$(dirname "$CONF")"

printf '[General]\nWallpaperCommand=true %%f\nCalendarFont=Pellucarion No Such Family\nTitleColour=red\nDigitColour=#00ff80\n' >"$CONF"
"$CLI" doctor >"$T/out" 2>"$T/err"
for line in "calendar: +CalendarFont: no font family 'Pellucarion No Such Family' is installed; the calendar uses its default font\$" \
    "calendar: +TitleColour: 'red' is not a colour as #rrggbb; the calendar uses its own\$"; do
    grep -qE -- "^$line" "$T/out" && ok "doctor: $line" || { bad "doctor: no line $line"; cat "$T/out"; }
done
grep -q "DigitColour" "$T/out" && { bad "doctor: a good colour told"; cat "$T/out"; } || ok "doctor: a good colour untold"

printf '[General]\nWallpaperCommand=true %%f\nCalendarFont=Liberation Serif\n' >"$CONF"
"$CLI" doctor >"$T/out" 2>"$T/err"
grep -q "^calendar:" "$T/out" && { bad "doctor: an installed family told"; cat "$T/out"; } || ok "doctor: an installed family untold"
finish
