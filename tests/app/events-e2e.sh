#!/usr/bin/env bash
# Runs inside desktop-session (XEmbed tray host, private session bus): the tray program draws the
# user's calendar file on today's wallpaper, and draws it again when the file changes what the
# calendar shows, on the same picture, with the same install date; a change that shows nothing new
# draws nothing.
#   events-e2e.sh PROGRAM SOURCE_DIR
set -u
PROGRAM=$1
SRC=$2
LOG=$DSESSION_DIR/program.log
DATA=$XDG_DATA_HOME/pellucarion-diri
SETTINGS=$DATA/pellucarionlite.cfg
CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
CALLS=$DSESSION_DIR/desktop-calls
PICS=$DSESSION_DIR/pics
NAME=net.brastelmark.PellucarionDiri
. "$(dirname "$0")/../support/e2e-lib.sh"
calls() { [ -f "$CALLS" ] && wc -l <"$CALLS" || echo 0; }
prop() {
    gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri \
        -m org.freedesktop.DBus.Properties.Get $NAME "$1" | sed -E "s/^\(<'?(.*)'?>,\)$/\1/; s/'$//"
}
stored() { dd if="$SETTINGS" bs=1 skip="$1" count="$2" 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
bus_owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner $NAME | grep -q true; }

mkdir -p "$DATA" "$PICS" "$(dirname "$CONF")"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$PICS/a sky.png"
cp "$SRC/tests/imaging/fixtures/bmp_24.bmp" "$PICS/b field.bmp"
cat >"$DSESSION_DIR/record-wallpaper" <<REC
#!/bin/sh
printf '%s\n' "\$1" >>"$CALLS"
REC
chmod +x "$DSESSION_DIR/record-wallpaper"
CAL=$DSESSION_DIR/my-days.ics
# calendar DAY...: an all-day event on each day of this month given.
calendar() {
    {
        printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n'
        for d in "$@"; do
            printf 'BEGIN:VEVENT\r\nUID:day-%s\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:%s\r\nSUMMARY:Day %s\r\nEND:VEVENT\r\n' "$d" "$d" "$d"
        done
        printf 'END:VCALENDAR\r\n'
    } >"$CAL.new"
    mv "$CAL.new" "$CAL" # as editors save: a new file renamed over the old
}
MONTH=$(date +%Y%m)
calendar "${MONTH}10"
printf '[General]\nWallpaperCommand=%s %%f\nEventSources=%s\n' "$DSESSION_DIR/record-wallpaper" "$CAL" >"$CONF"
# Settings: the collection above, policy "Never Change", installed today (no redraw at start).
python3 - "$SETTINGS" "$PICS" "$(date +%d)" "$(date +%m)" "$(date +%Y)" <<'PY'
import struct, sys
b = bytearray(536)
b[0:16] = b"**PELLUC_DIRI**\0"
d = sys.argv[2].encode()
b[16:16 + len(d)] = d
b[520] = 1
b[524:536] = struct.pack('<iii', int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
open(sys.argv[1], 'wb').write(bytes(b))
PY

"$PROGRAM" >"$LOG" 2>&1 &
P=$!
wait_for_tray_icon || { bad "no tray icon"; cat "$LOG"; kill $P; finish; exit 1; }
wait_until bus_owned || bad "$NAME not on the bus"
# A first wallpaper, with the calendar file's day.
gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri -m $NAME.Install "$PICS/a sky.png" >/dev/null \
    || bad "Install over the bus"
at_least() { [ "$(calls)" -ge "$1" ]; }
wait_until at_least 1 || bad "no wallpaper set"
cp "$DATA/Pellucarion.bmp" "$DSESSION_DIR/first.bmp"
date_before=$(stored 524 12)
picture=$(prop CurrentPicture)

# A new day in the file: drawn again, the same picture and install date.
calendar "${MONTH}10" "${MONTH}11"
wait_until at_least 2 && ok "the file's change draws the wallpaper again" || bad "no redraw after the file changed"
sleep 0.5
! cmp -s "$DATA/Pellucarion.bmp" "$DSESSION_DIR/first.bmp" && ok "the new day is on it" || bad "the wallpaper did not change"
[ "$(prop CurrentPicture)" = "$picture" ] && ok "the same picture" || bad "the picture changed: $(prop CurrentPicture)"
[ "$(stored 524 12)" = "$date_before" ] && ok "the same install date" || bad "the install date changed"

# A change that shows nothing new (an event in another year): nothing drawn.
cp "$DATA/Pellucarion.bmp" "$DSESSION_DIR/second.bmp"
before=$(calls)
calendar "${MONTH}10" "${MONTH}11" "19990101"
sleep 3
[ "$(calls)" = "$before" ] && cmp -s "$DATA/Pellucarion.bmp" "$DSESSION_DIR/second.bmp" \
    && ok "a change that shows nothing new draws nothing" || bad "drawn again for nothing: $(calls) calls"

# The day taken out again: drawn again, as the first wallpaper.
calendar "${MONTH}10"
wait_until at_least $((before + 1)) && sleep 0.5 && cmp -s "$DATA/Pellucarion.bmp" "$DSESSION_DIR/first.bmp" \
    && ok "the day taken out: the wallpaper as it was" || bad "after taking the day out"

kill $P
wait $P 2>/dev/null
echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
