#!/usr/bin/env bash
# A copy of the tool whose formats module is missing: decoding a WebP fails with exit status 1
# and the system's own reason, not a guess.
#   missing-module.sh CLI PRIVATE_LIBDIR_RELATIVE PICTURE
set -u
CLI=$1
RELATIVE=$2
PIC=$3
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/bin" "$T/$RELATIVE"
cp "$CLI" "$T/bin/"
cp -a "$(dirname "$CLI")/../$RELATIVE/." "$T/$RELATIVE/"
rm -f "$T/$RELATIVE/pellucarion-diri-formats.so"
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data QT_QPA_PLATFORM=offscreen HOME=$T
"$T/bin/$(basename "$CLI")" decode "$PIC" -o "$T/out.png" >"$T/out" 2>"$T/err"
rc=$?
fail=0
[ "$rc" = 1 ] || { echo "FAIL: exit status $rc, want 1"; fail=1; }
grep -q "pellucarion-diri-formats.so: cannot open shared object file: No such file or directory" "$T/err" \
    || { echo "FAIL: not the system's reason: $(cat "$T/err")"; fail=1; }
[ "$(grep -c . "$T/err")" = 1 ] || { echo "FAIL: not one line: $(cat "$T/err")"; fail=1; }
[ ! -e "$T/out.png" ] || { echo "FAIL: an output was written"; fail=1; }
[ $fail = 0 ] && echo "ok: $(cat "$T/err")"
exit $fail
