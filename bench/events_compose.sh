#!/usr/bin/env bash
# What the user's calendar adds to a composition: `pellucarion-diri-cli compose` of a 24-megapixel
# JPEG (6000x4000, quality 90) to 3840x2160, without events and with `--events FILE --agenda titles`
# (a generated calendar of a year: 400 events, 40 of them repeating, some all-day, some in a zone).
# The runs alternate; medians of RUNS (default 9) of wall and CPU time, the largest peak RSS of
# each (/usr/bin/time -v, package `time`), and the ratios. Targets: wall at most 1.1x, peak at
# most +8 MiB.
#   bench/events_compose.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-9}
cli=$build/bin/pellucarion-diri-cli
[ -x "$cli" ] || { echo "events_compose.sh: build first ($cli is missing)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "events_compose.sh: needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/big.jpg
convert -size 6000x4000 -seed 11 plasma:fractal -attenuate 0.3 +noise Gaussian -quality 90 "$src"
python3 - "$work/calendar.ics" <<'EOF'
import random, sys
from datetime import date, datetime, timedelta
random.seed(7)
titles = ['Stand-up', 'Review', 'Dentist', 'Lunch with Ana', 'Planning', 'Call with the bank',
          'Yoga', 'Piano lesson', 'Release', 'Train to Lyon', 'Parents evening', 'Budget meeting']
out = ['BEGIN:VCALENDAR', 'VERSION:2.0', 'PRODID:-//bench//EN',
       'BEGIN:VTIMEZONE', 'TZID:Europe/Paris',
       'BEGIN:STANDARD', 'DTSTART:19701025T030000', 'RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU',
       'TZOFFSETFROM:+0200', 'TZOFFSETTO:+0100', 'END:STANDARD',
       'BEGIN:DAYLIGHT', 'DTSTART:19700329T020000', 'RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU',
       'TZOFFSETFROM:+0100', 'TZOFFSETTO:+0200', 'END:DAYLIGHT', 'END:VTIMEZONE']
first = datetime(2026, 6, 1)
for i in range(400):
    start = first + timedelta(days=random.randrange(365), hours=random.randrange(7, 19),
                              minutes=random.choice([0, 15, 30, 45]))
    ev = ['BEGIN:VEVENT', 'UID:bench-%d@example.org' % i, 'DTSTAMP:20260101T000000Z',
          'SUMMARY:%s %d' % (random.choice(titles), i)]
    kind = i % 10
    if kind == 0:
        day = start.date()
        ev += ['DTSTART;VALUE=DATE:' + day.strftime('%Y%m%d'),
               'DTEND;VALUE=DATE:' + (day + timedelta(days=random.choice([1, 1, 3]))).strftime('%Y%m%d')]
    elif kind == 1:
        ev += ['DTSTART;TZID=Europe/Paris:' + start.strftime('%Y%m%dT%H%M%S'), 'DURATION:PT1H']
    else:
        ev += ['DTSTART:' + start.strftime('%Y%m%dT%H%M%SZ'),
               'DTEND:' + (start + timedelta(minutes=random.choice([30, 60, 90]))).strftime('%Y%m%dT%H%M%SZ')]
    if i % 10 == 2:
        ev.append(random.choice(['RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR', 'RRULE:FREQ=DAILY;COUNT=30',
                                 'RRULE:FREQ=MONTHLY;BYMONTHDAY=15', 'RRULE:FREQ=WEEKLY;INTERVAL=2']))
        if i % 20 == 2:
            ev.append('EXDATE:' + (start + timedelta(days=7)).strftime('%Y%m%dT%H%M%SZ'))
    ev.append('END:VEVENT')
    out += ev
out.append('END:VCALENDAR')
open(sys.argv[1], 'w', newline='').write('\r\n'.join(out) + '\r\n')
EOF
export QT_QPA_PLATFORM=offscreen TZ=Europe/Paris

. bench/side-by-side.sh

common=(compose "$src" --size 3840x2160 --screen 3840x2160 --stretch --date 2026-12-15 --locale en_US)
# "late": without events, in a form the launcher leaves to the tool (--output=FILE), so that the
# picture is not started before Qt is loaded, as with events.
: >"$work/without" >"$work/with" >"$work/late"
for i in $(seq "$runs"); do
  measure "$cli" "${common[@]}" -o "$work/w.bmp" >>"$work/without"
  measure "$cli" "${common[@]}" -o "$work/w.bmp" --events "$work/calendar.ics" --agenda titles >>"$work/with"
  measure "$cli" "${common[@]}" --output="$work/w.bmp" >>"$work/late"
done
echo "24-megapixel JPEG to 3840x2160, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg), $runs runs each, alternating"
echo "calendar: $(grep -c '^BEGIN:VEVENT' "$work/calendar.ics") events, $(grep -c '^RRULE:FREQ=[DWM]' "$work/calendar.ics") repeating"
printf '  %-28s %8s %8s %10s\n' "" "wall" "cpu" "peak RSS"
for run in without with late; do
  w=$(cut -d' ' -f1 "$work/$run" | median) c=$(cut -d' ' -f2 "$work/$run" | median)
  r=$(cut -d' ' -f3 "$work/$run" | sort -n | tail -1)
  printf '  %-28s %7.3f s %7.3f s %7.1f MiB\n' "$([ $run = late ] && echo "without, started late" || echo "compose, events $run")" "$w" "$c" "$(awk -v r="$r" 'BEGIN { print r / 1024 }')"
  eval "${run}_w=$w ${run}_c=$c ${run}_r=$r"
done
awk -v a="$without_w" -v b="$with_w" -v ca="$without_c" -v cb="$with_c" -v ra="$without_r" -v rb="$with_r" -v l="$late_w" 'BEGIN {
  printf "  with / without: wall %.3f x (target 1.1), cpu %.3f x, peak %+.1f MiB (target +8)\n", b / a, cb / ca, (rb - ra) / 1024
  printf "  with / without started late: wall %.3f x\n", b / l }'
