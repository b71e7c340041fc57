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
ID=net.brastelmark.PellucarionDiri
check "launcher" 'grep -q "^Exec=pellucarion-diri$" "$P/share/applications/$ID.desktop"'
check "launcher's Show options action" \
    'grep -A2 "^\[Desktop Action show-options\]" "$P/share/applications/$ID.desktop" | grep -qx "Exec=pellucarion-diri --show"'
if command -v desktop-file-validate >/dev/null; then
    check "launcher is a valid desktop entry" 'desktop-file-validate "$P/share/applications/$ID.desktop"'
fi
check "launcher icon" 'grep -q "^Icon=$ID$" "$P/share/applications/$ID.desktop"'
check "scalable icon" '[ -s "$P/share/icons/hicolor/scalable/apps/$ID.svg" ]'
for s in 16 22 24 32 48 64 128 256; do
    check "icon ${s}x${s}" '[ "$(identify -format "%wx%h" "$P/share/icons/hicolor/${s}x${s}/apps/$ID.png" 2>/dev/null)" = "${s}x${s}" ]'
done
check "metainfo" '[ -s "$P/share/metainfo/$ID.metainfo.xml" ]'
# The installed tree as a software centre reads it: metainfo, launcher and icon agree.
if command -v appstreamcli >/dev/null; then
    check "appstreamcli validate-tree" 'appstreamcli validate-tree --no-net "$P" >"$T/tree.log" 2>&1 || { cat "$T/tree.log"; false; }'
fi
check "man pages" '[ -s "$P/share/man/man1/pellucarion-diri.1.gz" ] && [ -s "$P/share/man/man1/pellucarion-diri-cli.1.gz" ]'
check "man page lists every command" 'for c in $("$P/bin/pellucarion-diri-cli" --help | awk "/^Commands:/{f=1;next} /^\$/{f=0} f{print \$1}"); do
    zcat "$P/share/man/man1/pellucarion-diri-cli.1.gz" | grep -q "^\.SS \"$c" || { echo "no $c"; false; }; done'
check "bash completion" '[ -s "$P/share/bash-completion/completions/pellucarion-diri-cli" ]'
check "zsh completion" '[ -s "$P/share/zsh/vendor-completions/_pellucarion-diri-cli" ]'
check "nothing under the old name" '[ -z "$(find "$P" -name "pellucarion-diri.desktop" -o -name "pellucarion-diri.svg" -o -name "pellucarion-diri.png")" ]'

check "help page" 'grep -q "<title>" "$P/share/pellucarion-diri/help/help.html"'
# One copy of the imaging and composing code in each process: the private library, which the
# programs and the modules find through RUNPATH relative to themselves, never in the current
# directory (an empty entry), and which none of them carries a copy of.
KIT=$(find "$P" -name libpellucarion-diri-kit.so)
check "private library in <libdir>/pellucarion-diri" '[ -n "$KIT" ] && [ "$(basename "$(dirname "$KIT")")" = pellucarion-diri ]'
for f in "$P/bin/pellucarion-diri" "$P/bin/pellucarion-diri-cli" "${KIT%/*}/pellucarion-diri-cli.so" \
    "${KIT%/*}/pellucarion-diri-formats.so"; do
    name=${f#"$P"/}
    runpath=$(readelf -d "$f" 2>/dev/null | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
    check "$name needs the private library" 'readelf -d "$f" | grep -q "NEEDED.*\[libpellucarion-diri-kit.so\]"'
    check "$name finds it relative to itself ($runpath)" \
        '[[ $runpath == \$ORIGIN* && $runpath != *::* && $runpath != :* && $runpath != *: ]]'
    check "$name has no copy of the imaging code" '! nm --defined-only "$f" 2>/dev/null | grep -qE " _Z(10decodeFile|14openRowDecoder)"'
done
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
ENTRY=$XDG_CONFIG_HOME/autostart/$ID.desktop
OLD=$XDG_CONFIG_HOME/autostart/pellucarion-diri.desktop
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

# An entry of an older version (the old name) is renamed, once, keeping what the user changed in it.
old_entry() {
    mkdir -p "$(dirname "$OLD")"
    printf '[Desktop Entry]\nType=Application\nName=Pellucarion Diri\nExec="%s"\nIcon=pellucarion-diri\nX-GNOME-Autostart-Delay=30\n' \
        "$P/bin/pellucarion-diri" >"$OLD"
}
old_entry
check "old entry: status on" '[ "$("$P/bin/pellucarion-diri-cli" autostart status)" = on ]'
check "old entry renamed" '[ ! -e "$OLD" ] && [ -f "$ENTRY" ]'
check "renamed entry: new icon name, the login start, user's lines kept" \
    'grep -qx "Icon=$ID" "$ENTRY" && grep -qx "X-GNOME-Autostart-Delay=30" "$ENTRY" && grep -qx "Exec=\"$P/bin/pellucarion-diri\" --autostart" "$ENTRY"'
# Both names (an old version turned it on again after an upgrade): one entry stays.
old_entry
"$P/bin/pellucarion-diri-cli" autostart on >/dev/null
check "both names: only the new one left" '[ ! -e "$OLD" ] && [ -f "$ENTRY" ] && [ "$(ls "$(dirname "$ENTRY")" | wc -l)" = 1 ]'
old_entry
"$P/bin/pellucarion-diri-cli" autostart off >/dev/null
check "off removes both names" '[ ! -e "$OLD" ] && [ ! -e "$ENTRY" ]'

# The daily redraw's user units: installed (not enabled), the service runs the installed tool.
U=$P/lib/systemd/user
check "redraw service and timer" '[ -f "$U/pellucarion-diri-redraw.service" ] && [ -f "$U/pellucarion-diri-redraw.timer" ]'
check "service runs the installed tool" 'grep -qxF "ExecStart=\"$P/bin/pellucarion-diri-cli\" redraw" "$U/pellucarion-diri-redraw.service"'
check "service waits for the session's display" 'grep -qx "After=graphical-session.target" "$U/pellucarion-diri-redraw.service" && grep -qx "ConditionEnvironment=|DISPLAY" "$U/pellucarion-diri-redraw.service"'
check "timer daily, catching up after a sleep" 'grep -qx "OnCalendar=\*-\*-\* 00:00:05" "$U/pellucarion-diri-redraw.timer" && grep -qx "Persistent=true" "$U/pellucarion-diri-redraw.timer"'
if command -v systemd-analyze >/dev/null; then
    check "systemd-analyze verify" 'MANPATH=$P/share/man systemd-analyze verify "$U/pellucarion-diri-redraw.timer" "$U/pellucarion-diri-redraw.service" >"$T/verify.log" 2>&1 || { cat "$T/verify.log"; false; }'
    # A prefix with spaces, a per cent and a dollar sign: systemd finds the tool there.
    ODD="$T/odd dir %n \$HOME"
    cmake --install "$BUILD" --prefix "$ODD" >/dev/null 2>&1
    check "service under an odd prefix: systemd-analyze verify" 'MANPATH=$P/share/man systemd-analyze verify "$ODD/lib/systemd/user/pellucarion-diri-redraw.service" >"$T/verify-odd.log" 2>&1 || { cat "$T/verify-odd.log"; false; }'
fi
# What the service runs, against a desktop of our own (WallpaperCommand copies the bitmap).
export XDG_DATA_HOME=$T/data
mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
printf '[General]\nWallpaperCommand=cp %%f %s\n' "$T/shown.bmp" >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
EXEC=$(sed -n 's/^ExecStart=//p' "$U/pellucarion-diri-redraw.service")
eval "$EXEC" >"$T/redraw.out" 2>&1
rc=$?
# No current picture yet: one of the collection (the bundled samples), as the tray program's midnight redraw.
check "redraw before any install: a picture of the collection" '[ "$rc" = 0 ] && [ -s "$T/shown.bmp" ]'
SAMPLE=$(ls "$P"/share/pellucarion-diri/Images/*.jpg | head -1)
"$P/bin/pellucarion-diri-cli" install "$SAMPLE" --screen 64x48 >/dev/null
rm -f "$T/shown.bmp"
check "the service's command redraws the current picture (offscreen: 1920x1080)" 'eval "$EXEC" && [ "$(identify -format %wx%h "$T/shown.bmp")" = 1920x1080 ]'

# Without the tray program beside it, nothing is written.
rm "$P/bin/pellucarion-diri"
"$P/bin/pellucarion-diri-cli" autostart on >/dev/null 2>&1
rc=$?
check "no tray program: failure, no entry" '[ "$rc" = 1 ] && [ ! -e "$ENTRY" ]'

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
