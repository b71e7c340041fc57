# Shared by the end-to-end scripts that drive the real program in a desktop session: tallies of
# checks, the window finder, and the wait for the program to end. Source it; P is the program.
pass=0 fail=0
ok() { echo "ok: $*"; pass=$((pass + 1)); }
bad() { echo "FAIL: $*"; fail=$((fail + 1)); }
# window [TITLE-REGEX]: the id of the visible window with that title, the options window by default.
window() { xdotool search --onlyvisible --name "^${1:-Pellucarion Diri 1\\.0}\$" 2>/dev/null | head -1; }
# expect_end WHAT TRIES PAUSE: after WHAT (a click, a menu item), the program ends with status 0
# within TRIES checks PAUSE seconds apart.
expect_end() {
    local what=$1 tries=$2 pause=$3 rc
    for _ in $(seq "$tries"); do kill -0 "$P" 2>/dev/null || break; sleep "$pause"; done
    if kill -0 "$P" 2>/dev/null; then
        bad "program still running after $what"
        kill "$P"
    else
        wait "$P"
        rc=$?
        [ "$rc" = 0 ] && ok "$what ends the program with status 0" || bad "$what: exit status $rc"
    fi
}
# Prints the tally; fails when a check failed.
finish() {
    echo "$pass passed, $fail failed"
    [ "$fail" = 0 ]
}
