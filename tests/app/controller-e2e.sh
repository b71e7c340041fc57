#!/usr/bin/env bash
# Runs inside desktop-session (XEmbed tray host, private session bus): the tray program under a
# flood of calls over the session bus, and an Exit at the first moment it can be asked.
#   controller-e2e.sh PROGRAM SOURCE_DIR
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
OBJ=/net/brastelmark/PellucarionDiri
. "$(dirname "$0")/../support/e2e-lib.sh"
calls() { [ -f "$CALLS" ] && wc -l <"$CALLS" || echo 0; }
bus_owned() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner $NAME 2>/dev/null | grep -q true; }
method() { gdbus call --session -d $NAME -o $OBJ -m "$NAME.$1" "${@:2}"; }
threads() { ls "/proc/$P/task" | wc -l; }

mkdir -p "$DATA" "$PICS/tree" "$(dirname "$CONF")"
for i in $(seq 1 20); do cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$PICS/p$i.png"; done
# A deep tree for the listing with subfolders: each folder is one more directory read.
python3 - "$PICS/tree" <<'PY'
import os, sys
for i in range(4000):
    d = os.path.join(sys.argv[1], str(i % 40), str(i), "x")
    os.makedirs(d, exist_ok=True)
    open(os.path.join(d, "p.png"), "wb").close()
PY
# The desktop is a slow recorder: each setting takes a moment, so that calls pile up behind it.
cat >"$DSESSION_DIR/record-wallpaper" <<REC
#!/bin/sh
sleep 0.3
printf '%s\n' "\$1" >>"$CALLS"
REC
chmod +x "$DSESSION_DIR/record-wallpaper"
printf '[General]\nWallpaperCommand=%s %%f\nIncludeSubfolders=true\n' "$DSESSION_DIR/record-wallpaper" >"$CONF"
# Settings: the tree as the collection, policy "Never Change", installed today.
write_settings() {
    python3 - "$SETTINGS" "$1" "$(date +%d)" "$(date +%m)" "$(date +%Y)" "$2" <<'PY'
import struct, sys
b = bytearray(536)
b[0:16] = b"**PELLUC_DIRI**\0"
d = sys.argv[2].encode()
b[16:16 + len(d)] = d
struct.pack_into('<i', b, 266, int(sys.argv[6]))
b[520] = 1
b[524:536] = struct.pack('<iii', int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]))
open(sys.argv[1], 'wb').write(bytes(b))
PY
}
write_settings "$PICS/tree" 0

"$PROGRAM" >"$LOG" 2>&1 &
P=$!
wait_until bus_owned && ok "on the bus" || { bad "$NAME not on the bus"; cat "$LOG"; kill $P; finish; exit 1; }
sleep 1
base=$(threads)

# Sixty reloads in a row, each listing the tree again: one listing at a time, and the program
# answers meanwhile.
callers=()
for i in $(seq 1 60); do method Reload >/dev/null 2>&1 & callers+=($!); done
most=$base
for i in $(seq 1 40); do t=$(threads); [ "$t" -gt "$most" ] && most=$t; sleep 0.05; done
wait "${callers[@]}"
[ "$most" -le $((base + 2)) ] && ok "listings one at a time: $base threads, at most $most" \
    || bad "threads pile up: $base before, $most during the reloads"
method Show --timeout 5 >/dev/null && ok "Show answers after the reloads" || bad "Show did not answer within 5 s"

# A flood of installations: the same picture merges, past the cap the answer is Busy, and the
# program still answers.
before=$(calls)
callers=()
for i in $(seq 1 20); do method Install "$PICS/p$i.png" --timeout 120 >"$DSESSION_DIR/flood.$i" 2>&1 & callers+=($!); done
for i in $(seq 1 10); do method Install "$PICS/p1.png" --timeout 120 >"$DSESSION_DIR/same.$i" 2>&1 & callers+=($!); done
sleep 1
method Show --timeout 5 >/dev/null && ok "Show answers during the flood" || bad "Show did not answer during the flood"
wait "${callers[@]}"
busy=$(grep -l "Error.Busy" "$DSESSION_DIR"/flood.* "$DSESSION_DIR"/same.* 2>/dev/null | wc -l)
done_=$(grep -l "^('$PICS/p" "$DSESSION_DIR"/flood.* "$DSESSION_DIR"/same.* 2>/dev/null | wc -l)
made=$(($(calls) - before))
[ "$busy" -ge 1 ] && ok "$busy of 30 refused with Busy" || bad "none refused: $(cat "$DSESSION_DIR"/flood.* | sort | uniq -c)"
# Every call answered; the ones that merged share a run, so fewer runs than answers. (The cap
# bounds what waits, not the total: a slot freed by a finished run takes a later call.)
[ "$made" -le "$done_" ] && [ "$made" -lt 30 ] && [ $((busy + done_)) -eq 30 ] && ok "$made installations made, every call answered" \
    || bad "$made installations, $busy busy and $done_ done of 30 calls"
method Exit >/dev/null 2>&1
expect_end "Exit after the flood"

# Exit at the first moment the name is there, while the first listing of the tree runs.
write_settings "$PICS/tree" 1
"$PROGRAM" >>"$LOG" 2>&1 &
P=$!
until bus_owned || program_ended; do sleep 0.01; done
method Exit >/dev/null 2>&1
expect_end "Exit at start-up"
finish
