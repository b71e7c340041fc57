#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the freedesktop places, then the
# autostart command of the installed command-line tool.
#   install-check.sh BUILD_DIR
set -u
BUILD=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
pass=0 fail=0
check() { if eval "$2"; then pass=$((pass + 1)); else echo "FAIL: $1"; fail=$((fail + 1)); fi; }

cmake --install "$BUILD" --prefix "$T/usr" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
P=$T/usr
check "tray program" '[ -x "$P/bin/pellucarion-diri" ]'
check "command-line tool" '[ -x "$P/bin/pellucarion-diri-cli" ]'
check "launcher" 'grep -q "^Exec=pellucarion-diri$" "$P/share/applications/pellucarion-diri.desktop"'
check "launcher's Show options action" \
    'grep -A2 "^\[Desktop Action show-options\]" "$P/share/applications/pellucarion-diri.desktop" | grep -qx "Exec=pellucarion-diri --show"'
if command -v desktop-file-validate >/dev/null; then
    check "launcher is a valid desktop entry" 'desktop-file-validate "$P/share/applications/pellucarion-diri.desktop"'
fi
check "launcher icon" 'grep -q "^Icon=pellucarion-diri$" "$P/share/applications/pellucarion-diri.desktop"'
check "scalable icon" '[ -s "$P/share/icons/hicolor/scalable/apps/pellucarion-diri.svg" ]'
for s in 16 22 24 32 48 64 128 256; do
    check "icon ${s}x${s}" '[ "$(identify -format "%wx%h" "$P/share/icons/hicolor/${s}x${s}/apps/pellucarion-diri.png" 2>/dev/null)" = "${s}x${s}" ]'
done
check "help page" 'grep -q "<title>" "$P/share/pellucarion-diri/help/help.html"'
# The newer formats' module, found beside the installed programs.
SRC=$(cd "$(dirname "$0")/../.." && pwd)
check "installed tool decodes WebP, HEIC and JPEG XL" '(for f in webp_lossy.webp heic_lossless.heic jxl_lossy.jxl; do
    QT_QPA_PLATFORM=offscreen "$P/bin/pellucarion-diri-cli" decode "$SRC/tests/imaging/fixtures/formats/$f" -o "$T/d.png" \
        >/dev/null 2>&1 || exit 1; done)'
n=$(ls "$P/share/pellucarion-diri/Images" | grep -ciE '\.(jpg|png)$')
check "4 to 6 sample pictures ($n)" '[ "$n" -ge 4 ] && [ "$n" -le 6 ]'
for f in "$P"/share/pellucarion-diri/Images/*; do
    check "$(basename "$f") is 1920x1200 and under 400 KB" \
        '[ "$(identify -format "%wx%h" "$f")" = 1920x1200 ] && [ "$(stat -c %s "$f")" -lt 409600 ]'
done

# autostart: the entry starts the installed tray program by its absolute path.
export XDG_CONFIG_HOME=$T/config QT_QPA_PLATFORM=offscreen
ENTRY=$XDG_CONFIG_HOME/autostart/pellucarion-diri.desktop
"$P/bin/pellucarion-diri-cli" autostart on >/dev/null
check "autostart on writes the entry" '[ -f "$ENTRY" ]'
check "entry runs the installed program, marked as the session's start" \
    "grep -qx 'Exec=\"$P/bin/pellucarion-diri\" --autostart' \"\$ENTRY\""
check "status on" '[ "$("$P/bin/pellucarion-diri-cli" autostart status)" = on ]'
OFF=$("$P/bin/pellucarion-diri-cli" autostart off)
check "autostart off removes it" '[ ! -e "$ENTRY" ]'
check "autostart off tells of restore" 'echo "$OFF" | grep -q "pellucarion-diri-cli restore"'
check "off twice is fine" '"$P/bin/pellucarion-diri-cli" autostart off >/dev/null'
"$P/bin/pellucarion-diri-cli" autostart maybe >/dev/null 2>&1
rc=$?
check "unknown argument is a usage error" '[ "$rc" = 2 ]'
# Without the tray program beside it, nothing is written.
rm "$P/bin/pellucarion-diri"
"$P/bin/pellucarion-diri-cli" autostart on >/dev/null 2>&1
rc=$?
check "no tray program: failure, no entry" '[ "$rc" = 1 ] && [ ! -e "$ENTRY" ]'

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
