#!/usr/bin/env bash
# The wallpaper for the desktop's dark style, with Legibility=auto, in a throw-away session.
#   dark-style-e2e.sh gnome PROGRAM CLI SOURCE_DIR
#     GNOME (real dconf): install sets picture-uri to the light file and picture-uri-dark to the
#     dark one, each as compose makes it for its style; with Legibility=off one file in both.
#   dark-style-e2e.sh portal PROGRAM CLI SOURCE_DIR
#     Another desktop (the user's wallpaper command): the tray program follows the settings
#     portal's color-scheme and draws the wallpaper again when it changes. The portal is
#     xdg-desktop-portal with its GTK backend, which takes the style from GSettings (dconf): the
#     test picks the style as GNOME's settings do.
# Exit 77: dconf or the portal is not installed (see skip in e2e-lib.sh).
set -u
mode=$1 PROGRAM=$2 CLI=$3 SRC=$4
if [ "${5:-}" != inner ]; then
    . "$(dirname "$0")/../support/e2e-lib.sh"
    tray=trayer
    if [ "$mode" = gnome ]; then
        [ -x /usr/libexec/dconf-service ] && command -v gsettings >/dev/null ||
            skip "dconf-service or gsettings is not installed"
        tray=none
    else
        [ -x /usr/libexec/xdg-desktop-portal ] && [ -x /usr/libexec/xdg-desktop-portal-gtk ] ||
            skip "xdg-desktop-portal or xdg-desktop-portal-gtk is not installed"
    fi
    exec bash "$(dirname "$0")/../support/desktop-session" --tray $tray --fresh-home -- \
        bash "$0" "$mode" "$PROGRAM" "$CLI" "$SRC" inner
fi
. "$(dirname "$0")/../support/e2e-lib.sh"
DATA=$XDG_DATA_HOME/pellucarion-diri
CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
PIC=$DSESSION_DIR/sky.png
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$PIC"
mkdir -p "$DATA" "$(dirname "$CONF")"
SCREEN=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')

# pixel FILE X Y: "R G B" of a 24-bit bitmap.
pixel() {
    python3 - "$@" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
offset, = struct.unpack_from('<I', data, 10)
w, h = struct.unpack_from('<ii', data, 18)
x, y = int(sys.argv[2]), int(sys.argv[3])
stride = (w * 3 + 3) & ~3
row = h - 1 - y if h > 0 else y
b, g, r = data[offset + row * stride + x * 3: offset + row * stride + x * 3 + 3]
print(r, g, b)
PY
}
# darker LIGHT DARK: DARK's bottom-left corner (far from the calendar) is LIGHT's at 60 %.
darker() {
    local l d
    l=$(pixel "$1" 5 $((${SCREEN#*x} - 5))) d=$(pixel "$2" 5 $((${SCREEN#*x} - 5)))
    python3 -c 'import sys; l = list(map(int, sys.argv[1].split())); d = list(map(int, sys.argv[2].split()))
sys.exit(0 if sum(l) > 0 and all(b == int(a * 0.6) or b == int(a * 0.6) - 1 for a, b in zip(l, d)) else 1)' "$l" "$d" ||
        { echo "light $l, dark $d"; return 1; }
}
# reference STYLE FILE: what compose makes of the picture at the screen's size.
reference() { "$CLI" compose "$PIC" --screen "$SCREEN" --legibility auto --style "$1" -o "$2" >/dev/null; }
reference light "$DSESSION_DIR/light.bmp" || bad "compose --style light"
reference dark "$DSESSION_DIR/dark.bmp" || bad "compose --style dark"
darker "$DSESSION_DIR/light.bmp" "$DSESSION_DIR/dark.bmp" && ok "compose --style dark darkens the picture" ||
    bad "compose --style dark is not the picture darkened"

case $mode in
gnome)
    export XDG_CURRENT_DESKTOP=GNOME
    S=org.gnome.desktop.background
    printf '[General]\nLegibility=auto\n' >"$CONF"
    "$CLI" install "$PIC" >"$DSESSION_DIR/install.log" 2>&1 || { bad "install"; cat "$DSESSION_DIR/install.log"; }
    [ "$(gsettings get $S picture-uri)" = "'file://$DATA/Pellucarion.bmp'" ] && ok "picture-uri: the light file" ||
        bad "picture-uri is $(gsettings get $S picture-uri)"
    [ "$(gsettings get $S picture-uri-dark)" = "'file://$DATA/Pellucarion-dark.bmp'" ] &&
        ok "picture-uri-dark: the dark file" || bad "picture-uri-dark is $(gsettings get $S picture-uri-dark)"
    cmp -s "$DATA/Pellucarion.bmp" "$DSESSION_DIR/light.bmp" && ok "the light file as compose makes it" ||
        bad "the light file differs from compose --style light"
    cmp -s "$DATA/Pellucarion-dark.bmp" "$DSESSION_DIR/dark.bmp" && ok "the dark file as compose --style dark makes it" ||
        bad "the dark file differs from compose --style dark"
    grep -qx Pellucarion-dark.bmp "$DATA/Pellucarion-monitors.list" && ok "the dark file is recorded as the program's" ||
        bad "the dark file is not in the record"

    # Legibility=off: one file in both keys, as ever, and the dark one gone.
    printf '[General]\nLegibility=off\n' >"$CONF"
    "$CLI" install "$PIC" >"$DSESSION_DIR/install.log" 2>&1 || { bad "install"; cat "$DSESSION_DIR/install.log"; }
    uri=$(gsettings get $S picture-uri)
    case $uri in
    "'file://$DATA/Pellucarion.bmp'" | "'file://$DATA/./Pellucarion.bmp'") ok "off: picture-uri $uri" ;;
    *) bad "off: picture-uri is $uri" ;;
    esac
    # Either spelling: each key changes from its own last value.
    [ "$(gsettings get $S picture-uri-dark | sed 's|/\./|/|')" = "$(echo "$uri" | sed 's|/\./|/|')" ] &&
        ok "off: picture-uri-dark the same file" || bad "off: picture-uri-dark is $(gsettings get $S picture-uri-dark)"
    [ ! -e "$DATA/Pellucarion-dark.bmp" ] && ok "off: the dark file is gone" || bad "off: the dark file is left"
    ;;
portal)
    NAME=net.brastelmark.PellucarionDiri
    CALLS=$DSESSION_DIR/calls
    mkdir -p "$CALLS"
    # The desktop setting: each file handed over is kept, numbered.
    cat >"$DSESSION_DIR/record-wallpaper" <<REC
#!/bin/sh
n=\$(ls "$CALLS" | wc -l)
cp "\$1" "$CALLS/\$((n + 1)).bmp"
REC
    chmod +x "$DSESSION_DIR/record-wallpaper"
    printf '[General]\nWallpaperCommand=%s %%f\nLegibility=auto\n' "$DSESSION_DIR/record-wallpaper" >"$CONF"
    calls() { ls "$CALLS" | wc -l; }
    at_least() { [ "$(calls)" -ge "$1" ]; }
    bus_owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner $NAME 2>/dev/null | grep -q true; }

    # The portal picks its backend by the desktop's name; the program itself sees no GNOME.
    gsettings set org.gnome.desktop.interface color-scheme prefer-light
    XDG_CURRENT_DESKTOP=GNOME /usr/libexec/xdg-desktop-portal-gtk >"$DSESSION_DIR/portal-gtk.log" 2>&1 &
    BACKEND=$!
    XDG_CURRENT_DESKTOP=GNOME /usr/libexec/xdg-desktop-portal >"$DSESSION_DIR/portal.log" 2>&1 &
    FRONT=$!
    portal_ready() { gdbus call --session -d org.freedesktop.portal.Desktop -o /org/freedesktop/portal/desktop \
        -m org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme 2>/dev/null | grep -q 'uint32 2'; }
    wait_until portal_ready || { bad "the portal did not start: $(cat "$DSESSION_DIR/portal.log")"; finish; exit 1; }

    "$PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
    P=$!
    wait_until bus_owned || bad "$NAME not on the bus"
    gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri -m $NAME.Install "$PIC" >/dev/null ||
        bad "Install over the bus"
    wait_until at_least 1 || bad "no wallpaper set"
    sleep 1 # a redraw for the style read at start-up would show here
    n=$(calls)
    cmp -s "$CALLS/$n.bmp" "$DSESSION_DIR/light.bmp" && ok "prefer light: the light wallpaper" ||
        bad "prefer light: not compose --style light"

    gsettings set org.gnome.desktop.interface color-scheme prefer-dark # the user picks the dark style
    wait_until at_least $((n + 1)) && ok "the style's change draws the wallpaper again" ||
        { bad "no redraw after the change"; cat "$DSESSION_DIR/program.log"; }
    wait_until program_idle
    n=$(calls)
    cmp -s "$CALLS/$n.bmp" "$DSESSION_DIR/dark.bmp" && ok "prefer dark: the wallpaper as compose --style dark" ||
        bad "prefer dark: not compose --style dark"

    gsettings set org.gnome.desktop.interface color-scheme prefer-light # and back
    wait_until at_least $((n + 1)) && wait_until program_idle
    n=$(calls)
    cmp -s "$CALLS/$n.bmp" "$DSESSION_DIR/light.bmp" && ok "back to light: the light wallpaper" ||
        bad "back to light: not compose --style light"
    kill $P
    wait $P 2>/dev/null
    kill $FRONT $BACKEND
    wait $FRONT $BACKEND 2>/dev/null
    ;;
esac
finish
