#!/usr/bin/python3
"""reference.py FILE FROM DAYS: the occurrences of FILE that overlap the DAYS days from FROM, as
recurring-ical-events expands them, in the lines of `pellucarion-diri-cli events`:
START<TAB>END<TAB>SUMMARY in local time (TZ), sorted by start, end and summary. Exit 77 when the
modules are missing."""
import datetime
import re
import sys

try:
    import icalendar
    import recurring_ical_events
except ImportError as e:
    print(f"missing Python module {e.name} (Debian packages python3-icalendar, python3-recurring-ical-events)",
          file=sys.stderr)
    sys.exit(77)

path, first, days = sys.argv[1], datetime.date.fromisoformat(sys.argv[2]), int(sys.argv[3])
last = first + datetime.timedelta(days=days)
with open(path, 'rb') as f:
    calendar = icalendar.Calendar.from_ical(f.read())


def local(value):
    """A date stays a date; a time becomes a naive local time (floating ones already are)."""
    if isinstance(value, datetime.datetime):
        return value.astimezone().replace(tzinfo=None) if value.tzinfo else value
    return value


def moment(value):
    return value if isinstance(value, datetime.datetime) else datetime.datetime.combine(value, datetime.time())


# The library takes dates in the events' own zones: ask for a wider window, then keep what
# overlaps the local one.
window_start = datetime.datetime.combine(first, datetime.time())
window_end = datetime.datetime.combine(last, datetime.time())
rows = []
for event in recurring_ical_events.of(calendar).between(first - datetime.timedelta(days=2),
                                                         last + datetime.timedelta(days=2)):
    start = local(event['DTSTART'].dt)
    end = local(event['DTEND'].dt) if 'DTEND' in event else start
    if not isinstance(start, datetime.datetime) and end == start:
        end = start + datetime.timedelta(days=1)  # a date alone lasts that day (RFC 5545)
    if isinstance(start, datetime.datetime):
        overlaps = start < window_end and (end > window_start or (end == start and start >= window_start))
        text = (start.strftime('%Y-%m-%dT%H:%M'), end.strftime('%Y-%m-%dT%H:%M'))
    else:
        overlaps = start < last and end > first
        text = (start.isoformat(), end.isoformat())
    if overlaps:
        summary = re.sub(r'[\t\r\n]+', ' ', str(event.get('SUMMARY', '')))
        rows.append((moment(start), moment(end), summary, '\t'.join(text + (summary,))))
for row in sorted(rows):
    print(row[3])
