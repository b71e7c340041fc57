#!/usr/bin/env bash
# Times `pellucarion-diri-cli compose` on a 24-megapixel JPEG (6000x4000, quality 90) at 1920x1080
# and 3840x2160, stretched and centred, writing the BMP the program installs. Beside it: decoding
# the same file alone (djpeg to /dev/null), and composing a 64x64 picture (start-up, fonts, canvas,
# calendar and BMP: what a composition costs besides the picture).
# Wall and CPU (user + system) times are medians of 3 runs; CPU time is the steadier one on a busy
# machine. Peak memory is the largest maximum resident set size from /usr/bin/time -v (package `time`).
#   bench/compose.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli=$build/bin/pellucarion-diri-cli
[ -x "$cli" ] || { echo "compose.sh: build first ($cli is missing)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "compose.sh: needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/big.jpg
# Photograph-like content: smooth plasma with some noise, so the JPEG has real detail.
convert -size 6000x4000 -seed 11 plasma:fractal -attenuate 0.3 +noise Gaussian -quality 90 "$src"
convert -size 64x64 plasma: "$work/small.jpg"
export QT_QPA_PLATFORM=offscreen

# Prints "wall-seconds cpu-seconds peak-KiB" of one run.
measure() {
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1 || { echo "compose.sh: failed: $*" >&2; exit 1; }
  local wall cpu rss
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt" |
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
  cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$work/time.txt")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  echo "$wall $cpu $rss"
}

# Median times and largest peak of 3 runs.
report() {
  local label=$1; shift
  local walls="" cpus="" peak=0 w c r
  for i in 1 2 3; do
    read -r w c r < <(measure "$@")
    walls+="$w"$'\n'
    cpus+="$c"$'\n'
    (( r > peak )) && peak=$r
  done
  printf '  %-32s %7.2f s %7.2f s %6d MiB\n' "$label" "$(printf '%s' "$walls" | sort -g | sed -n 2p)" \
    "$(printf '%s' "$cpus" | sort -g | sed -n 2p)" $((peak / 1024))
}

echo "24-megapixel JPEG (6000x4000), $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
printf '  %-32s %9s %9s %10s\n' "" "wall" "cpu" "peak RSS"
report "djpeg, decode only" djpeg -outfile /dev/null "$src"
report "compose 64x64 picture, 1920x1080" "$cli" compose "$work/small.jpg" -o "$work/w.bmp" --size 1920x1080 \
  --screen 1920x1080 --stretch --date 2000-11-15 --locale en_US
for size in 1920x1080 3840x2160; do
  report "compose $size stretched" "$cli" compose "$src" -o "$work/w.bmp" --size $size --screen $size \
    --stretch --date 2000-11-15 --locale en_US
  report "compose $size centred" "$cli" compose "$src" -o "$work/w.bmp" --size $size --screen $size \
    --no-stretch --date 2000-11-15 --locale en_US
done
