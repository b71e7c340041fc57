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
    # A desktop that shows a calendar wallpaper already when the program first changes it: the
    # primary monitor's, or the picture spanned over all monitors, which the program removes when
    # it no longer spans.
    for file in Pellucarion.bmp Pellucarion-all.bmp; do
        rm -f "$KEPT"
        gsettings set $S picture-uri "file://$XDG_DATA_HOME/pellucarion-diri/$file"
        gsettings set $S picture-uri-dark "file://$XDG_DATA_HOME/pellucarion-diri/$file"
        "$CLI" install --screen 640x480 "$PIC" || bad "install"
        grep -q '"showedOurs": true' "$KEPT" && ok "$file: only noted that it showed ours" || bad "kept: $(cat "$KEPT")"
        "$CLI" restore >/dev/null 2>"$DSESSION_DIR/ours.err"
        [ $? = 1 ] && grep -q "nothing to give back on gnome: it showed the calendar wallpaper already" "$DSESSION_DIR/ours.err" \
            && ok "$file: restore says there is nothing to give back" || bad "restore: $(cat "$DSESSION_DIR/ours.err")"
    done
    # A kept value GSettings would refuse, after two good ones: nothing is written.
    cat >"$KEPT" <<END
{"schema": "org.gnome.desktop.background", "keys": {
    "picture-options": {"set": true, "value": "'scaled'"},
    "picture-uri": {"set": true, "value": "'file:///home/me/lake.jpg'"},
    "picture-uri-dark": {"set": true, "value": "42"}}}
END
    before=$(state)
    "$CLI" restore >/dev/null 2>"$DSESSION_DIR/wrong.err"
    [ $? = 1 ] && grep -q "picture-uri-dark" "$DSESSION_DIR/wrong.err" && ok "a wrong value: restore says which" \
        || bad "restore of a wrong value: $(cat "$DSESSION_DIR/wrong.err")"
    ! grep -qi "critical\|locked" "$DSESSION_DIR/wrong.err" && [ "$(state)" = "$before" ] && [ -e "$KEPT" ] \
        && ok "a wrong value: nothing written" || bad "a wrong value: $(cat "$DSESSION_DIR/wrong.err"); $(state)"
fi
if [ "$desktop" = xfce ]; then
    # Only the backdrop keys reading keeps are written back, whatever else the file names.
    image=/backdrop/screen0/monitorscreen/workspace0/last-image
    cat >"$KEPT" <<END
{"properties": {"$image": {"type": "s", "value": "/home/me/sea.jpg"},
                "/desktop-icons/style": {"type": "i", "value": 0}}}
END
    out=$("$CLI" restore 2>&1) && ok "restore: $out" || bad "restore: $out"
    [ "$(xfconf-query -c xfce4-desktop -p $image)" = /home/me/sea.jpg ] && ok "the backdrop key written back" \
        || bad "last-image: $(xfconf-query -c xfce4-desktop -p $image 2>&1)"
    ! xfconf-query -c xfce4-desktop -p /desktop-icons/style >/dev/null 2>&1 && ok "a key of no backdrop left alone" \
        || bad "restore wrote /desktop-icons/style"
fi
# A FIFO in place of the kept state: neither restore nor doctor waits for a writer; both say why.
rm -f "$KEPT"
mkfifo "$KEPT"
timeout 60 "$CLI" restore >/dev/null 2>"$DSESSION_DIR/fifo.err"
[ $? = 1 ] && grep -q "not a regular file" "$DSESSION_DIR/fifo.err" && ok "restore with a FIFO: $(cat "$DSESSION_DIR/fifo.err")" \
    || bad "restore with a FIFO: $(cat "$DSESSION_DIR/fifo.err")"
timeout 60 "$CLI" doctor >"$DSESSION_DIR/doctor.out" 2>&1
[ $? != 124 ] && grep -q "kept:.*not a regular file" "$DSESSION_DIR/doctor.out" && ok "doctor with a FIFO says why" \
    || bad "doctor with a FIFO: $(cat "$DSESSION_DIR/doctor.out")"
[ -p "$KEPT" ] && ok "the FIFO left as it was" || bad "the FIFO is gone"
rm -f "$KEPT"
[ -n "${PLASMA:-}" ] && kill $PLASMA
finish
