#!/usr/bin/env bash
# The events command as a script and a user meet it: the saved sources or the given ones, the exit
# status when a source cannot be read, usage errors; and doctor's line for each source.
#   events-cli.sh PELLUCARION-DIRI-CLI
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/e2e-lib.sh"
CLI=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data XDG_CACHE_HOME=$T/cache QT_QPA_PLATFORM=offscreen LANGUAGE=en LANG=C.UTF-8 TZ=UTC
unset DISPLAY WAYLAND_DISPLAY
CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
mkdir -p "$(dirname "$CONF")" "$T/cal"
cal() { printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n'; cat; printf 'END:VCALENDAR\r\n'; }
printf 'BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240305T100000Z\r\nDTEND:20240305T110000Z\r\nSUMMARY:Saved\r\nEND:VEVENT\r\n' | cal >"$T/saved.ics"
printf 'BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20240306\r\nSUMMARY:Given\r\nEND:VEVENT\r\n' | cal >"$T/given.ics"
printf 'BEGIN:VEVENT\r\nUID:c\r\nDTSTART;VALUE=DATE:20240329\r\nDTEND;VALUE=DATE:20240402\r\nSUMMARY:Easter\r\nEND:VEVENT\r\n' | cal >"$T/cal/easter.ics"
printf 'BEGIN:VEVENT\r\nUID:d\r\nDTSTART:20240307T090000Z\r\nDTEND:20240307T080000Z\r\nSUMMARY:Backwards\r\nEND:VEVENT\r\n' | cal >"$T/cal/bad.ics"
printf '[General]\nEventSources=%s, holidays:%s\n' "$T/saved.ics" "$T/cal" >"$CONF"
TAB=$'\t'

# check WHAT STATUS STDOUT STDERR-LINE -- ARGS...: the status, all of stdout, a line of stderr.
check() {
    local what=$1 want=$2 out=$3 err=$4
    shift 5
    "$CLI" "$@" >"$T/out" 2>"$T/err"
    local rc=$?
    if [ $rc != "$want" ] || [ "$(cat "$T/out")" != "$out" ] || { [ -n "$err" ] && ! grep -qxF -- "$err" "$T/err"; } ||
        { [ -z "$err" ] && [ -s "$T/err" ]; }; then
        bad "$what: status $rc (want $want)"; echo "stdout:"; cat "$T/out"; echo "stderr:"; cat "$T/err"
    else
        ok "$what"
    fi
}

check "the saved sources, a holiday folder with a damaged event" 0 \
    "2024-03-05T10:00${TAB}2024-03-05T11:00${TAB}Saved
2024-03-29${TAB}2024-04-02${TAB}Easter" \
    "pellucarion-diri-cli: holidays:$T/cal: bad.ics: event \"Backwards\" skipped: it ends before it starts" \
    -- events --from 2024-03-01 --days 31
check "--events replaces the saved sources" 0 "2024-03-06${TAB}2024-03-07${TAB}Given" "" \
    -- events --from 2024-03-01 --days 31 --events "$T/given.ics"
check "--events twice" 0 "2024-03-05T10:00${TAB}2024-03-05T11:00${TAB}Saved
2024-03-06${TAB}2024-03-07${TAB}Given" "" \
    -- events --from=2024-03-01 --days=31 --events "$T/given.ics" --events="$T/saved.ics"
check "the window's end is exclusive" 0 "" "" -- events --from 2024-03-04 --days 1 --events "$T/saved.ics"
check "a source that cannot be read: the rest listed, status 1" 1 "2024-03-06${TAB}2024-03-07${TAB}Given" \
    "pellucarion-diri-cli: $T/missing.ics: cannot be read: No such file or directory" \
    -- events --from 2024-03-01 --days 31 --events "$T/missing.ics" --events "$T/given.ics"
# Port 9 (discard) of this machine: nothing listens there.
check "an address that cannot be fetched and has no copy" 1 "" \
    "pellucarion-diri-cli: http://127.0.0.1:9/c.ics: cannot be fetched: Connection refused" \
    -- events --from 2024-03-01 --events http://127.0.0.1:9/c.ics
check "--days out of range" 2 "" "pellucarion-diri-cli events: --days takes a number of days from 1 to 3660" \
    -- events --days 0
check "--days not a number" 2 "" "pellucarion-diri-cli events: --days takes a number of days from 1 to 3660" \
    -- events --days many
check "--from not a date" 2 "" "pellucarion-diri-cli events: --from takes a date as YYYY-MM-DD" \
    -- events --from 2024-02-30

# doctor: a line per source, and a source that cannot be read is a problem.
printf '[General]\nWallpaperCommand=true %%f\nEventSources=%s, holidays:%s, %s\n' "$T/saved.ics" "$T/cal" "$T/gone.ics" >"$CONF"
"$CLI" doctor >"$T/out" 2>"$T/err"
for line in "events: +$T/saved.ics: one event\$" "events: +holidays:$T/cal: 2 events\$" \
    "events: +holidays:$T/cal: bad.ics: event \"Backwards\" skipped: it ends before it starts\$" \
    "events: +$T/gone.ics: cannot be read: No such file or directory\$"; do
    grep -qE -- "^$line" "$T/out" && ok "doctor: $line" || { bad "doctor: no line $line"; cat "$T/out"; }
done
grep -qF "the event source $T/gone.ics cannot be read" "$T/err" && ok "doctor names the source" || { bad "doctor's problem"; cat "$T/err"; }

# Without any source: a note, nothing listed.
rm "$CONF"
check "no sources" 0 "" "pellucarion-diri-cli: no event sources: give --events FILE or set EventSources in the settings" \
    -- events
finish
