#!/usr/bin/env bash
# The rule for a test whose service or program is missing (skip in e2e-lib.sh, pdtest::missing and
# pdtest::exitMissing in TestSupport): skipped as a rule, a failure with CI=true.
#   skip-rule-test.sh TEST_WALLPAPER_E2E TEST_BROWSER
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e-lib.sh"
E2E=$1 BROWSER=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
status() { "$@" >"$T/out" 2>&1; echo $?; }
expect() { # WHAT GOT WANT TEXT: the status and a line of the output
    if [ "$2" = "$3" ] && grep -q "$4" "$T/out"; then ok "$1: status $2"; else bad "$1: status $2, want $3 and \"$4\""; cat "$T/out"; fi
}
for ci in unset true; do
    if [ $ci = true ]; then run=(env CI=true); shell=1 gtest=1 say="FAIL: .*CI=true"; else run=(env -u CI); shell=77 gtest=0 say=SKIP; fi
    expect "shell, CI $ci" "$(status "${run[@]}" bash -c ". '$here/e2e-lib.sh'; skip 'frob is not installed'")" $shell \
        "$say"
    # A test program's own main, outside a desktop session.
    expect "exitMissing, CI $ci" "$(status "${run[@]}" env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS "$E2E")" $shell "$say"
    # A GoogleTest case without xdg-open on the PATH (a directory of nothing).
    expect "missing, CI $ci" "$(status "${run[@]}" PATH="$T" QT_QPA_PLATFORM=offscreen "$BROWSER" \
        --gtest_filter='*OpenUrl*NoBrowser')" $gtest "xdg-open (xdg-utils) is not installed"
done
finish
