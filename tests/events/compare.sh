#!/usr/bin/env bash
# The events command lists what recurring-ical-events (python3-recurring-ical-events) lists for
# the same file, window and local time zone; each case is a row of the table below.
#   compare.sh PELLUCARION-DIRI-CLI
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/e2e-lib.sh"
CLI=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data QT_QPA_PLATFORM=offscreen LANGUAGE=en
/usr/bin/python3 -c 'import icalendar, recurring_ical_events' 2>/dev/null \
    || skip "python3-icalendar and python3-recurring-ical-events are not installed"

# FIXTURE TZ FROM DAYS
cases=(
    "single.ics Europe/Berlin 2024-03-01 45"
    "single.ics America/New_York 2024-03-01 45"
    "single.ics Asia/Tokyo 2024-03-05 1"
    "recurring.ics Europe/Berlin 2024-03-01 45"
    "recurring.ics America/New_York 2024-03-01 45"
    "recurring.ics UTC 2026-01-01 400"
    "rules.ics UTC 2019-01-01 30"
    "rules.ics UTC 2025-06-01 60"
    "rules.ics Europe/Berlin 2024-03-01 45"
    "rules.ics America/New_York 2027-11-20 20"
    "dst-berlin.ics America/New_York 2024-03-01 45"
    "dst-berlin.ics Europe/Berlin 2024-03-25 14"
    "dst-newyork.ics Europe/Berlin 2024-10-15 30"
    "dst-newyork.ics America/New_York 2024-10-25 3"
    "dst-newyork.ics Australia/Sydney 2025-03-20 30"
)
for row in "${cases[@]}"; do
    read -r file tz from days <<<"$row"
    TZ=$tz "$CLI" events --from "$from" --days "$days" --events "$here/fixtures/$file" >"$T/ours" 2>"$T/err"
    status=$?
    TZ=$tz /usr/bin/python3 "$here/reference.py" "$here/fixtures/$file" "$from" "$days" >"$T/theirs"
    if [ $status -ne 0 ] || [ -s "$T/err" ]; then
        bad "$row: status $status"; cat "$T/err"
    elif ! [ -s "$T/theirs" ]; then
        bad "$row: the reference lists nothing; the case checks nothing"
    elif diff -u "$T/theirs" "$T/ours" >"$T/diff"; then
        ok "$row: $(wc -l <"$T/ours") occurrences"
    else
        bad "$row"; cat "$T/diff"
    fi
done
finish
