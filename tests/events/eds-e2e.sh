#!/usr/bin/env bash
# Runs inside desktop-session (private session bus, fresh HOME and XDG folders): the desktop's own
# calendars read from Evolution Data Server, its services started by the bus as on a GNOME desktop;
# then a bus without them, no bus at all, and a registry that never answers.
#   eds-e2e.sh CLI
set -u
CLI=$1
. "$(dirname "$0")/../support/e2e-lib.sh"
export TZ=UTC LANGUAGE=en LANG=C.UTF-8
command -v gdbus >/dev/null || skip "gdbus is not installed (libglib2.0-bin)"
names=$(gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.ListActivatableNames)
for name in org.gnome.evolution.dataserver.Sources5 org.gnome.evolution.dataserver.Calendar8; do
    [[ $names == *"'$name'"* ]] || skip "$name cannot be started on the session bus (evolution-data-server)"
done
T=$DSESSION_DIR/eds-test
mkdir -p "$T"
TAB=$'\t'

# The built-in personal calendar: an event in UTC; a weekly one in a zone only the calendar
# defines, whose first Monday in the window was moved far after it; one long past.
mkdir -p "$XDG_DATA_HOME/evolution/calendar/system" "$XDG_DATA_HOME/evolution/calendar/team" \
    "$XDG_CONFIG_HOME/evolution/sources"
tr -d '\n' <<'ICS' | sed 's/|/\r\n/g' >"$XDG_DATA_HOME/evolution/calendar/system/calendar.ics"
BEGIN:VCALENDAR|VERSION:2.0|PRODID:-//tests//EN|
BEGIN:VTIMEZONE|TZID:Custom/Office|BEGIN:STANDARD|DTSTART:19700101T000000|TZOFFSETFROM:+0300|TZOFFSETTO:+0300|
TZNAME:OFC|END:STANDARD|END:VTIMEZONE|
BEGIN:VEVENT|UID:dentist|DTSTAMP:20261201T000000Z|DTSTART:20261221T090000Z|DTEND:20261221T100000Z|SUMMARY:Dentist|
END:VEVENT|
BEGIN:VEVENT|UID:standup|DTSTAMP:20261201T000000Z|DTSTART;TZID=Custom/Office:20261102T100000|DURATION:PT15M|
RRULE:FREQ=WEEKLY;BYDAY=MO|SUMMARY:Stand-up|END:VEVENT|
BEGIN:VEVENT|UID:standup|DTSTAMP:20261201T000000Z|RECURRENCE-ID;TZID=Custom/Office:20261221T100000|
DTSTART;TZID=Custom/Office:20270112T100000|DURATION:PT15M|SUMMARY:Stand-up, moved|END:VEVENT|
BEGIN:VEVENT|UID:old|DTSTAMP:20261201T000000Z|DTSTART;VALUE=DATE:20200101|SUMMARY:Long ago|END:VEVENT|
END:VCALENDAR|
ICS
# A calendar of the user's own, "Team" (UID team), on this computer.
printf '[Data Source]\nDisplayName=Team\nEnabled=true\nParent=local-stub\n\n[Calendar]\nBackendName=local\n' \
    >"$XDG_CONFIG_HOME/evolution/sources/team.source"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\nBEGIN:VEVENT\r\nUID:review\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20261222\r\nSUMMARY:Review\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$XDG_DATA_HOME/evolution/calendar/team/calendar.ics"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\nBEGIN:VEVENT\r\nUID:f\r\nDTSTART;VALUE=DATE:20261224\r\nSUMMARY:From a file\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$T/file.ics"

# check WHAT STATUS STDOUT STDERR -- ARGS...: the exit status, all of stdout and all of stderr.
check() {
    local what=$1 want=$2 out=$3 err=$4
    shift 5
    "$CLI" "$@" >"$T/out" 2>"$T/err"
    local rc=$?
    if [ $rc != "$want" ] || [ "$(cat "$T/out")" != "$out" ] || [ "$(cat "$T/err")" != "$err" ]; then
        bad "$what: status $rc (want $want)"; echo "stdout:"; cat "$T/out"; echo "stderr:"; cat "$T/err"
    else
        ok "$what"
    fi
}
DENTIST="2026-12-21T09:00${TAB}2026-12-21T10:00${TAB}Dentist"
REVIEW="2026-12-22${TAB}2026-12-23${TAB}Review"
STANDUP="2026-12-28T07:00${TAB}2026-12-28T07:15${TAB}Stand-up"
FILE="2026-12-24${TAB}2026-12-25${TAB}From a file"

check "every calendar of the desktop" 0 "$DENTIST
$REVIEW
$STANDUP" "" -- events --from 2026-12-20 --days 14 --events eds:
check "the moved occurrence, in its new place" 0 "2027-01-12T07:00${TAB}2027-01-12T07:15${TAB}Stand-up, moved" "" \
    -- events --from 2027-01-12 --days 1 --events eds:Personal
check "one calendar by its name" 0 "$REVIEW" "" -- events --from 2026-12-20 --days 14 --events eds:Team
check "one calendar by its UID, as holidays, beside a file" 0 "$REVIEW
$FILE" "" -- events --from 2026-12-20 --days 14 --events holidays:eds:team --events "$T/file.ics"
check "a name no calendar has" 1 "" \
    "pellucarion-diri-cli: eds:Nothing: no calendar of the desktop is named Nothing or has that UID (it has: Birthdays & Anniversaries, Personal, Team)" \
    -- events --from 2026-12-20 --days 14 --events eds:Nothing

CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\nWallpaperCommand=true %%f\nEventSources=eds:, holidays:eds:Team, eds:Nothing\n' >"$CONF"
"$CLI" doctor >"$T/out" 2>"$T/err"
for line in "eds:: 5 events" "holidays:eds:Team: one event" \
    "eds:Nothing: no calendar of the desktop is named Nothing or has that UID (it has: Birthdays & Anniversaries, Personal, Team)"; do
    sed -E 's/^events: +/events: /' "$T/out" | grep -qxF -- "events: $line" && ok "doctor: $line" \
        || { bad "doctor: no line $line"; cat "$T/out"; }
done

# A session bus where Evolution Data Server neither runs nor can be started: the source is
# skipped with its line, the others are read; doctor says the same.
printf '<busconfig><type>session</type><listen>unix:path=%s/bus</listen><auth>EXTERNAL</auth>%s%s</busconfig>\n' \
    "$T" '<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>' \
    '<allow own="*"/></policy>' >"$T/bare.conf"
dbus-daemon --config-file="$T/bare.conf" --nofork --print-address=3 3>"$T/bare.address" >"$T/bare.log" 2>&1 &
BARE=$!
trap 'kill $BARE 2>/dev/null' EXIT
wait_until test -s "$T/bare.address" || { bad "the bare bus did not start: $(cat "$T/bare.log")"; finish; exit; }
NOT_RUNNING="the desktop's calendars (Evolution Data Server) are not running"
DBUS_SESSION_BUS_ADDRESS=$(cat "$T/bare.address") check "Evolution Data Server not running" 1 "$FILE" \
    "pellucarion-diri-cli: eds:: $NOT_RUNNING" -- events --from 2026-12-20 --days 14 --events eds: --events "$T/file.ics"
DBUS_SESSION_BUS_ADDRESS=$(cat "$T/bare.address") "$CLI" doctor >"$T/out" 2>"$T/err"
sed -E 's/^events: +/events: /' "$T/out" | grep -qxF "events: eds:: $NOT_RUNNING" && ok "doctor: not running" || { bad "doctor: not running"; cat "$T/out"; }
grep -qF "the event source eds: cannot be read ($NOT_RUNNING)" "$T/err" && ok "doctor: the problem" \
    || { bad "doctor: the problem"; cat "$T/err"; }
mkdir -m 0700 "$T/runtime"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$T/runtime" "$CLI" events --from 2026-12-20 --events eds: >"$T/out" 2>"$T/err"
rc=$?
[ $rc = 1 ] && [ "$(cat "$T/err")" = "pellucarion-diri-cli: eds:: $NOT_RUNNING" ] && ok "no session bus at all" \
    || { bad "no session bus: status $rc"; cat "$T/err"; }

# A registry that is started but never answers: given up after a few seconds.
kill $BARE
wait $BARE 2>/dev/null
mkdir -p "$T/services"
printf '#!/bin/sh\necho $$ >"%s/hung.pid"\nexec sleep 300\n' "$T" >"$T/hung"
chmod +x "$T/hung"
printf '[D-BUS Service]\nName=org.gnome.evolution.dataserver.Sources5\nExec=%s/hung\n' "$T" \
    >"$T/services/org.gnome.evolution.dataserver.Sources5.service"
sed "s|</busconfig>|<servicedir>$T/services</servicedir></busconfig>|" "$T/bare.conf" >"$T/hung.conf"
rm -f "$T/bare.address"
dbus-daemon --config-file="$T/hung.conf" --nofork --print-address=3 3>"$T/bare.address" >"$T/bare.log" 2>&1 &
BARE=$!
trap 'kill $BARE 2>/dev/null; [ -s "$T/hung.pid" ] && kill "$(cat "$T/hung.pid")" 2>/dev/null' EXIT
wait_until test -s "$T/bare.address" || { bad "the bus did not start: $(cat "$T/bare.log")"; finish; exit; }
DBUS_SESSION_BUS_ADDRESS=$(cat "$T/bare.address") check "a registry that never answers" 1 "$FILE" \
    "pellucarion-diri-cli: eds:: the desktop's calendars (Evolution Data Server) do not answer (waited 5 seconds)" \
    -- events --from 2026-12-20 --days 14 --events eds: --events "$T/file.ics"
[ -s "$T/hung.pid" ] && ok "the registry was being started" || bad "the hung registry was never started"
finish
