#!/usr/bin/env bash
# A new login on a plain X session (Xvfb at 1920x1080 from tests/support/desktop-session, policy
# "Never Change"): the time from `pellucarion-diri --autostart` to the root window's pixmap, when
# the files of today are reused and when they must be composed anew (the day in the record made
# stale), beside `pellucarion-diri-cli compose` of the same 24-megapixel JPEG at the same size.
# Medians of 5 runs, wall time, from the moment the shell starts the program to the moment the
# root window's pixmap is seen (polled every 10 ms).
#   bench/login.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
if [ "${2:-}" != inner ]; then
    [ -x "$build/bin/pellucarion-diri" ] || { echo "login.sh: build first ($build/bin/pellucarion-diri is missing)" >&2; exit 1; }
    exec bash tests/support/desktop-session --tray none --fresh-home --screen 1920x1080x24 -- bash "$0" "$build" inner
fi
program=$build/bin/pellucarion-diri
cli=$build/bin/pellucarion-diri-cli
work=$DSESSION_DIR
data=$XDG_DATA_HOME/pellucarion-diri
name=net.brastelmark.PellucarionDiri
runs=5
src=$work/big.jpg
# Photograph-like content, as bench/compose.sh makes it.
convert -size 6000x4000 -seed 11 plasma:fractal -attenuate 0.3 +noise Gaussian -quality 90 "$src"

root_pixmap() { xprop -root _XROOTPMAP_ID 2>/dev/null | grep -q 'pixmap id'; }
logout() { xprop -root -remove _XROOTPMAP_ID; xprop -root -remove ESETROOT_PMAP_ID; }
now() { date +%s.%N; }
since() { awk -v a="$(now)" -v b="$1" 'BEGIN { print a - b }'; }
idle() {
    gdbus call --session -d $name -o /net/brastelmark/PellucarionDiri \
        -m org.freedesktop.DBus.Properties.Get $name Busy 2>/dev/null | grep -q false
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One login: prints the seconds from the start to the pixmap.
login() {
    logout
    local t0 t1 p
    t0=$(now)
    "$program" --autostart >"$work/program.log" 2>&1 &
    p=$!
    until root_pixmap; do sleep 0.01; done
    t1=$(since "$t0")
    until idle; do sleep 0.05; done
    gdbus call --session -d $name -o /net/brastelmark/PellucarionDiri -m $name.Exit >/dev/null
    wait $p
    echo "$t1"
}

"$cli" install "$src" >/dev/null
compose=$(for i in $(seq $runs); do
    t0=$(now)
    QT_QPA_PLATFORM=offscreen "$cli" compose "$src" -o "$work/w.bmp" --size 1920x1080 --screen 1920x1080 --stretch >/dev/null
    since "$t0"
done | median)

: >"$work/reuse" && : >"$work/recompose"
for i in $(seq $runs); do
    login >>"$work/reuse"
    grep -q 'files reused' <("$cli" doctor 2>/dev/null) || { echo "login.sh: the files were not reused" >&2; exit 1; }
    # The record made for another day: the next start composes anew.
    sed -i 's/^day .*/day 2001-01-01/' "$data/Pellucarion-made.txt"
    login >>"$work/recompose"
    grep -q '(composed)' <("$cli" doctor 2>/dev/null) || { echo "login.sh: not composed anew" >&2; exit 1; }
done

echo "New login on an X session, 1920x1080, 24-megapixel JPEG (6000x4000); $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg); medians of $runs"
printf '  %-40s %9s\n' "" "wall"
printf '  %-40s %7.2f s\n' "compose, 1920x1080 stretched" "$compose"
printf '  %-40s %7.2f s\n' "start to wallpaper, files reused" "$(median <"$work/reuse")"
printf '  %-40s %7.2f s\n' "start to wallpaper, composed anew" "$(median <"$work/recompose")"
