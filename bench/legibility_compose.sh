#!/usr/bin/env bash
# What Legibility=auto adds to a composition: `pellucarion-diri-cli compose` of a bright
# 24-megapixel JPEG (6000x4000, quality 90) to 3840x2160 with the defaults, with
# `--legibility auto` (the box's pixels looked at, shaded as chosen, the colours adjusted) and with
# `--legibility auto --months 3` (three months' box, three months drawn). The
# runs alternate; medians of RUNS (default 9) of wall and CPU time, the largest peak RSS of each
# (/usr/bin/time -v, package `time`), and the ratios to the defaults. Target: wall at most 1.1x.
#   bench/legibility_compose.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-9}
cli=$build/bin/pellucarion-diri-cli
[ -x "$cli" ] || { echo "legibility_compose.sh: build first ($cli is missing)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "legibility_compose.sh: needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/big.jpg
# Bright, so that the designed calendar does not pass and every shade is weighed.
convert -size 6000x4000 -seed 11 plasma:fractal -attenuate 0.3 +noise Gaussian -modulate 170,60 -quality 90 "$src"
export QT_QPA_PLATFORM=offscreen

. bench/side-by-side.sh

common=(compose "$src" --size 3840x2160 --screen 3840x2160 --stretch --date 2026-12-15 --locale en_US)
: >"$work/off" >"$work/auto" >"$work/months"
for i in $(seq "$runs"); do
  measure "$cli" "${common[@]}" -o "$work/w.bmp" >>"$work/off"
  measure "$cli" "${common[@]}" -o "$work/w.bmp" --legibility auto >>"$work/auto"
  measure "$cli" "${common[@]}" -o "$work/w.bmp" --legibility auto --months 3 >>"$work/months"
done
echo "bright 24-megapixel JPEG to 3840x2160, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg), $runs runs each, alternating"
printf '  %-28s %8s %8s %10s\n' "" "wall" "cpu" "peak RSS"
for run in off auto months; do
  w=$(cut -d' ' -f1 "$work/$run" | median) c=$(cut -d' ' -f2 "$work/$run" | median)
  r=$(cut -d' ' -f3 "$work/$run" | sort -n | tail -1)
  printf '  %-28s %7.3f s %7.3f s %7.1f MiB\n' "compose, $(case $run in off) echo defaults ;; auto) echo legibility auto ;; *) echo auto, three months ;; esac)" "$w" "$c" "$(awk -v r="$r" 'BEGIN { print r / 1024 }')"
  eval "${run}_w=$w ${run}_c=$c ${run}_r=$r"
done
for run in auto months; do
  eval "w=\$${run}_w c=\$${run}_c r=\$${run}_r"
  awk -v name="$run" -v a="$off_w" -v b="$w" -v ca="$off_c" -v cb="$c" -v ra="$off_r" -v rb="$r" 'BEGIN {
    printf "  %s / defaults: wall %.3f x (target 1.1), cpu %.3f x, peak %+.1f MiB\n", name, b / a, cb / ca, (rb - ra) / 1024 }'
done
