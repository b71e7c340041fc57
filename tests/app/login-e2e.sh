#!/usr/bin/env bash
# Runs inside desktop-session: a plain X session, where the wallpaper is the root window's pixmap
# and is gone after a new login. The tray program sets today's again at start-up under "Never
# Change", before its scheduler's first tick: the files as they are when they were made today for
# the same monitors and calendar settings, composed anew when any of those changed.
#   login-e2e.sh PROGRAM CLI SOURCE_DIR
set -u
PROGRAM=$1
CLI=$2
SRC=$3
DATA=$XDG_DATA_HOME/pellucarion-diri
SETTINGS=$DATA/pellucarionlite.cfg
WALL=$DATA/Pellucarion.bmp
CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
NAME=net.brastelmark.PellucarionDiri
. "$(dirname "$0")/../support/e2e-lib.sh"
# Each log line starts with a time stamp in seconds; the first tick is logged.
export QT_MESSAGE_PATTERN='%{time boot} %{category}: %{message}' QT_LOGGING_RULES='pd.scheduler.debug=true'
root_pixmap() { xprop -root _XROOTPMAP_ID 2>/dev/null | grep -q 'pixmap id'; }
logout() { xprop -root -remove _XROOTPMAP_ID; xprop -root -remove ESETROOT_PMAP_ID; }
end_program() {
    gdbus call --session -d $NAME -o /net/brastelmark/PellucarionDiri -m $NAME.Exit >/dev/null 2>&1
    expect_end "Exit over the bus"
}
# Every file of ours in the data folder with its inode and modification time.
files_state() { (cd "$DATA" && stat -c '%n %i %.9Y' Pellucarion*.bmp); }
# login LOG: a new login, the program started; returns once it is idle.
login() {
    LOG=$DSESSION_DIR/$1
    logout
    "$PROGRAM" --autostart >"$LOG" 2>&1 &
    P=$!
    wait_until root_pixmap && ok "$1: the wallpaper set again at start-up" || bad "$1: no wallpaper after the start"
    wait_until program_idle
}
# before_first_tick: the wallpaper was set (the job's end is logged) before the scheduler's first
# tick, which comes 3 s after the start.
before_first_tick() {
    wait_until grep -q 'the first tick' "$LOG" || { bad "no first tick in the log"; return; }
    local set tick
    set=$(grep -n 'wallpaper made of' "$LOG" | head -1 | cut -d: -f1)
    tick=$(grep -n 'the first tick' "$LOG" | head -1 | cut -d: -f1)
    [ -n "$set" ] && [ "$set" -lt "$tick" ] \
        && ok "set before the first tick (by $(awk -v s="$set" -v t="$tick" 'NR == s { a = $1 } NR == t { b = $1 } END { printf "%.2f", b - a }' "$LOG") s)" \
        || { bad "not set before the first tick"; cat "$LOG"; }
}
set_conf() {
    python3 - "$CONF" "$1" "$2" <<'PY'
import configparser, os, sys
c = configparser.RawConfigParser()
c.optionxform = str
c.read(sys.argv[1])
if not c.has_section('General'):
    c.add_section('General')
c.set('General', sys.argv[2], sys.argv[3])
os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
with open(sys.argv[1], 'w') as f:
    c.write(f, space_around_delimiters=False)
PY
}

mkdir -p "$DSESSION_DIR/pics"
cp "$SRC/tests/imaging/fixtures/png_rgb8.png" "$DSESSION_DIR/pics/sky.png"
# For the screen and monitors the tray program composes for.
"$CLI" install "$DSESSION_DIR/pics/sky.png" && root_pixmap && ok "installed on the X root window" \
    || { bad "no wallpaper on the root window"; finish; exit 1; }
[ "$("$CLI" desktop)" = "X11 root window" ] || bad "backend: $("$CLI" desktop)"

# A new login: the root window has no wallpaper; the program, started, hands the files on.
made=$(files_state)
login program.log
before_first_tick
[ "$(files_state)" = "$made" ] && ok "made today: the files not written again" || bad "the files were made again"
"$CLI" doctor 2>/dev/null | grep -Eq "^last set: +$(date +%F) [0-9:]{5}, X11 root window \(files reused\)$" \
    && ok "doctor: reused" || bad "doctor: $("$CLI" doctor 2>/dev/null | grep '^last set')"
end_program

# A calendar setting changed since: composed anew, before the first tick all the same.
set_conf WeekStart monday
login program2.log
before_first_tick
[ "$(files_state)" != "$made" ] && ok "another first weekday: composed again" || bad "the old files were set"
"$CLI" doctor 2>/dev/null | grep -Eq "^last set: .*, X11 root window \(composed\)$" \
    && ok "doctor: composed" || bad "doctor: $("$CLI" doctor 2>/dev/null | grep '^last set')"
end_program

# Another monitor layout: the screen split in two.
made=$(files_state)
xrandr --setmonitor pd-left 640/169x800/254+0+0 none && xrandr --setmonitor pd-right 640/169x800/254+640+0 none \
    || bad "xrandr cannot split the screen"
login program3.log
[ "$(files_state)" != "$made" ] && ok "another monitor layout: composed again" || bad "the old files were set"
[ -f "$DATA/Pellucarion-pd-right.bmp" ] || [ -f "$DATA/Pellucarion-pd-left.bmp" ] \
    && ok "each monitor its file" || bad "no monitor file: $(ls "$DATA")"
end_program
made=$(files_state)
login program4.log
[ "$(files_state)" = "$made" ] && ok "the same two monitors again: the files not written again" || bad "made again"
end_program
xrandr --delmonitor pd-left
xrandr --delmonitor pd-right

# Another day: composed anew for today.
python3 - "$SETTINGS" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
b[524:536] = struct.pack('<iii', 1, 1, 2001)
open(sys.argv[1], 'wb').write(bytes(b))
PY
made=$(files_state)
login program5.log
[ "$(files_state)" != "$made" ] && ok "another day: composed for today" || bad "the old file was set"
end_program
finish
