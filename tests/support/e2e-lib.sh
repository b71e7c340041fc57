# Shared by the end-to-end scripts that drive the real program in a desktop session: tallies of
# checks, the window finders, and waits for events. Source it; P is the program.
#
# Every wait ends as soon as its event is seen; HANG only guards against a program that hangs
# and is no limit on how fast anything has to be.

# skip REASON: a service or a program the test needs is missing here. Exit 77, which CTest counts
# as skipped; with CI=true, where scripts/deps/ has installed everything, the same is a failure.
# (A test that needs root skips with its own exit 77, in CI too.)
skip() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $* (CI=true: a missing service or program fails the test; see scripts/deps/)"
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}
HANG=${PD_E2E_HANG:-60}
pass=0 fail=0
ok() { echo "ok: $*"; pass=$((pass + 1)); }
bad() { echo "FAIL: $*"; fail=$((fail + 1)); }
# wait_until COMMAND...: runs COMMAND until it succeeds; false when HANG seconds pass first.
wait_until() {
    local end=$((SECONDS + HANG))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}
# window [TITLE-REGEX]: the id of the visible window with that title, the options window by default.
window() { xdotool search --onlyvisible --name "^${1:-Pellucarion Diri 1\\.0}\$" 2>/dev/null | head -1; }
shown() { [ -n "$(window "$@")" ]; }
hidden() { [ -z "$(window "$@")" ]; }
# The program's visible windows, one id a line.
program_windows() { xdotool search --onlyvisible --pid "$P" 2>/dev/null | sort; }
# wait_for_window [TITLE-REGEX]: sets W to the window once it is shown.
wait_for_window() {
    wait_until shown "$@"
    W=$(window "$@")
}
# The tray icon, docked in trayer's panel (the program's only window at start-up); sets ICON.
wait_for_tray_icon() {
    ICON=''
    wait_until program_windows_appear || return 1
    ICON=$(program_windows | head -1)
}
program_windows_appear() { [ -n "$(program_windows)" ]; }
# tray_menu: right click on the tray icon; sets MENU to the pop-up menu's window once it shows.
# trayer puts the first icon at the top right (1257,1 22x30 on 1280x800).
tray_menu() {
    local before
    before=$(program_windows)
    xdotool mousemove 1268 16 click 3
    MENU=''
    wait_until new_window_since "$before" || return 1
}
new_window_since() {
    MENU=$(program_windows | grep -vxF -e "$1" | head -1)
    [ -n "$MENU" ]
}
# geometry WINDOW PREFIX: sets PREFIX{X,Y,WIDTH,HEIGHT} from the window's place and size.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1" | sed "s/^/$2/")"; }
# at X Y: the window W is at X,Y (sets X Y WIDTH HEIGHT).
at() { geometry "$W" ''; [ "$X,$Y" = "$1,$2" ]; }
centred() { at $(((1280 - 612) / 2)) $(((800 - 326) / 2)); }
window_gone() { ! xdotool search --onlyvisible --pid "$P" 2>/dev/null | grep -qxF "$1"; }
# expect_end WHAT: after WHAT (a click, a menu item), the program ends with status 0.
expect_end() {
    local what=$1 rc
    if ! wait_until program_ended; then
        bad "program still running $HANG s after $what"
        kill "$P"
    else
        wait "$P"
        rc=$?
        [ "$rc" = 0 ] && ok "$what ends the program with status 0" || bad "$what: exit status $rc"
    fi
}
program_ended() { ! kill -0 "$P" 2>/dev/null; }
# Prints the tally; fails when a check failed.
finish() {
    echo "$pass passed, $fail failed"
    [ "$fail" = 0 ]
}
# The program has no installation running (asked over the session bus): its window's controls
# drop clicks while one runs.
program_idle() {
    gdbus call --session -d net.brastelmark.PellucarionDiri -o /net/brastelmark/PellucarionDiri \
        -m org.freedesktop.DBus.Properties.Get net.brastelmark.PellucarionDiri Busy 2>/dev/null | grep -q false
}
