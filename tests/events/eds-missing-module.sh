#!/usr/bin/env bash
# A copy of the tool whose module for the desktop's calendars is missing: an eds: source cannot
# be read (exit status 1) and the line gives the system's own reason; the other sources are read.
# Then the same with a module of another build in its place, which is refused.
#   eds-missing-module.sh CLI PRIVATE_LIBDIR_RELATIVE OTHER_BUILD_MODULE
set -u
CLI=$1
RELATIVE=$2
OTHER=$3
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/bin" "$T/$RELATIVE"
cp "$CLI" "$T/bin/"
cp -a "$(dirname "$CLI")/../$RELATIVE/." "$T/$RELATIVE/"
rm -f "$T/$RELATIVE/pellucarion-diri-eds.so"
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data QT_QPA_PLATFORM=offscreen HOME=$T LANGUAGE=en LANG=C.UTF-8 TZ=UTC
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240305T100000Z\r\nDTEND:20240305T110000Z\r\nSUMMARY:Kept\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >"$T/kept.ics"
# check WHAT REASON: the one line with the reason, status 1, the file's event listed.
check() {
    "$T/bin/$(basename "$CLI")" events --from 2024-03-01 --days 31 --events eds: --events "$T/kept.ics" >"$T/out" 2>"$T/err"
    local rc=$? fail=0
    [ "$rc" = 1 ] || { echo "FAIL: $1: exit status $rc, want 1"; fail=1; }
    local want="pellucarion-diri-cli: eds:: the desktop's calendars cannot be read: their module cannot be loaded ($2)"
    [ "$(cat "$T/err")" = "$want" ] || { echo "FAIL: $1: not the one line with the reason: $(cat "$T/err")"; fail=1; }
    [ "$(cat "$T/out")" = "$(printf '2024-03-05T10:00\t2024-03-05T11:00\tKept')" ] ||
        { echo "FAIL: $1: the file's event not listed: $(cat "$T/out")"; fail=1; }
    [ $fail = 0 ] && echo "ok: $1: $(cat "$T/err")"
    return $fail
}
MODULE=$T/bin/../$RELATIVE/pellucarion-diri-eds.so
check "missing" "$MODULE: cannot open shared object file: No such file or directory"
missing=$?
cp "$OTHER" "$MODULE"
check "of another build" "$MODULE is of another build"
[ $? = 0 ] && [ $missing = 0 ]
