#!/usr/bin/env bash
# The user's own wallpaper kept before the first installation and given back byte for byte by
# `pellucarion-diri-cli restore`, against the real desktop service in a throw-away session.
#   restore-e2e.sh gnome|xfce|plasma PROGRAM CLI SOURCE_DIR
# Exit 77: the desktop's service is not installed (see skip in e2e-lib.sh).
set -u
desktop=$1 PROGRAM=$2 CLI=$3 SRC=$4
if [ "${5:-}" != inner ]; then
    . "$(dirname "$0")/../support/e2e-lib.sh"
    case $desktop in
    gnome) [ -x /usr/libexec/dconf-service ] && command -v gsettings >/dev/null ||
        skip "dconf-service or gsettings is not installed" ;;
    xfce) command -v xfconf-query >/dev/null || skip "xfconf-query is not installed" ;;
    plasma) command -v plasmashell >/dev/null || skip "plasmashell is not installed" ;;
    esac
    exec bash "$(dirname "$0")/../support/desktop-session" --tray none --fresh-home -- \
        bash "$0" "$desktop" "$PROGRAM" "$CLI" "$SRC" inner
fi
. "$(dirname "$0")/../support/e2e-lib.sh"
NAME=net.brastelmark.PellucarionDiri
PIC=$DSESSION_DIR/sky.png
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$PIC"
KEPT=$XDG_STATE_HOME/pellucarion-diri/desktop-$desktop.json
bus_owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner $NAME 2>/dev/null | grep -q true; }

case $desktop in
gnome)
    export XDG_CURRENT_DESKTOP=GNOME
    S=org.gnome.desktop.background
    # The user's choice; picture-uri-dark stays unset (its default).
    gsettings set $S picture-uri "file:///home/me/Pictures/my%20lake.jpg"
    gsettings set $S picture-options zoom
    # Every key of the schema, its default or what is set, as GNOME reads it.
    state() { gsettings list-recursively $S; }
    ours() { gsettings get $S picture-uri | grep -q Pellucarion.bmp; }
    ;;
xfce)
    export XDG_CURRENT_DESKTOP=XFCE
    xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitorscreen/workspace0/last-image -n -t string -s "/home/me/lake.jpg"
    xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitorscreen/workspace0/image-style -n -t int -s 5
    state() { xfconf-query -c xfce4-desktop -lv; }
    ours() { xfconf-query -c xfce4-desktop -lv | grep -q Pellucarion.bmp; }
    ;;
plasma)
    export XDG_CURRENT_DESKTOP=KDE
    QT_QUICK_BACKEND=software plasmashell --no-respawn >"$DSESSION_DIR/plasma.log" 2>&1 &
    PLASMA=$!
    gdbus wait --session --timeout 90 org.kde.plasmashell || { bad "plasmashell did not start"; finish; exit 1; }
    # The script goes in as a GVariant string literal, so that gdbus does not read it as one.
    plasma() {
        gdbus call --session -d org.kde.plasmashell -o /PlasmaShell -m org.kde.PlasmaShell.evaluateScript \
            "$(python3 -c 'import json, sys; print(json.dumps(sys.argv[1]))' "$1")"
    }
    has_desktop() { plasma 'print(desktops().length)' | grep -q "'[1-9]"; }
    wait_until has_desktop || bad "plasmashell made no desktop"
    plasma 'var d = desktops()[0]; d.wallpaperPlugin = "org.kde.image";
            d.currentConfigGroup = ["Wallpaper", "org.kde.image", "General"];
            d.writeConfig("Image", "file:///home/me/lake.jpg"); d.writeConfig("FillMode", 2);' >/dev/null
    state() { plasma 'var ds = desktops(); for (var i = 0; i < ds.length; i++) { var d = ds[i];
        d.currentConfigGroup = ["Wallpaper", "org.kde.image", "General"];
        print(d.id + " " + d.wallpaperPlugin + " " + d.readConfig("Image") + " " + d.readConfig("FillMode") + "\n"); }'; }
    ours() { state | grep -q Pellucarion.bmp; }
    ;;
esac

before=$(state)
# The comparisons below mean nothing if the state reads as nothing.
[ -n "$before" ] && { [ "$desktop" != gnome ] || printf '%s\n' "$before" | grep -q "picture-options 'zoom'"; } \
    && ok "the $desktop state reads: $(printf '%s\n' "$before" | grep -c .) lines" \
    || { bad "the $desktop state reads as nothing: '$before'"; finish; exit 1; }
"$CLI" install --screen 640x480 "$PIC" && ours && ok "$desktop shows the calendar wallpaper" \
    || { bad "install on $desktop: $(state)"; finish; exit 1; }
[ -s "$KEPT" ] && ok "the user's wallpaper kept in $KEPT" || bad "nothing kept"
# A later installation keeps the first one's record.
cp "$KEPT" "$DSESSION_DIR/kept"
"$CLI" install --screen 640x480 "$PIC" && cmp -s "$KEPT" "$DSESSION_DIR/kept" && ok "kept once, not again" \
    || bad "the kept state changed"

# With the tray program running: restore ends it without saving.
"$PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
P=$!
wait_until bus_owned || bad "the tray program is not on the bus"
cp "$XDG_DATA_HOME/pellucarion-diri/pellucarionlite.cfg" "$DSESSION_DIR/settings-before"
out=$("$CLI" restore) && ok "restore: $(echo "$out" | tr '\n' ' ')" || bad "restore failed: $out"
wait_until program_ended && ok "restore ended the tray program" || bad "the tray program still runs"
cmp -s "$XDG_DATA_HOME/pellucarion-diri/pellucarionlite.cfg" "$DSESSION_DIR/settings-before" \
    && ok "the tray program ended without saving" || bad "settings written at the end"
after=$(state)
[ "$after" = "$before" ] && ok "$desktop shows its own wallpaper again, byte for byte" \
    || bad "after restore:"$'\n'"$after"$'\n'"before:"$'\n'"$before"
[ ! -e "$KEPT" ] && ok "the kept state is gone" || bad "the kept state is still there"
"$CLI" restore >/dev/null 2>"$DSESSION_DIR/again.err"
[ $? = 1 ] && grep -q "no wallpaper of $desktop was kept" "$DSESSION_DIR/again.err" && ok "a second restore says why not" \
    || bad "second restore: $(cat "$DSESSION_DIR/again.err")"
if [ "$desktop" = gnome ]; then
    # A desktop that shows the calendar wallpaper already when the program first changes it.
    gsettings set $S picture-uri "file://$XDG_DATA_HOME/pellucarion-diri/Pellucarion.bmp"
    "$CLI" install --screen 640x480 "$PIC" || bad "install"
    grep -q '"showedOurs": true' "$KEPT" && ok "only noted that it showed ours" || bad "kept: $(cat "$KEPT")"
    "$CLI" restore >/dev/null 2>"$DSESSION_DIR/ours.err"
    [ $? = 1 ] && grep -q "nothing to give back on gnome: it showed the calendar wallpaper already" "$DSESSION_DIR/ours.err" \
        && ok "restore says there is nothing to give back" || bad "restore: $(cat "$DSESSION_DIR/ours.err")"
fi
[ -n "${PLASMA:-}" ] && kill $PLASMA
finish
