#!/usr/bin/env bash
# Reading and expanding a generated calendar of 10 000 events (500 repeating) for a 60-day window,
# beside libical's own parse of the same text; the ratio should stay at or below 1.2.
#   bench/events.sh [BUILD-DIR] [EVENTS] [REPEATING]
set -eu
build=${1:-build}
"$build/bin/events_bench" "${2:-10000}" "${3:-500}" 7
# Peak memory of a calendar ten times as large.
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f 'peak memory, 100 000 events read: %M KiB' "$build/bin/events_bench" 100000 500 1 read >/dev/null
fi
