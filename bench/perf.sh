#!/usr/bin/env bash
# Composing a wallpaper from a large picture: our CLI against `vips resize` (same resize, to BMP) and
# `djpeg` (decoding the JPEG to /dev/null), interleaved in one run, median of RUNS (default 5) each.
# Prints wall times, peak resident memory, and the ratios the targets are stated in.
# Usage: bench/perf.sh [BUILD_DIR]   (default build/; RUNS=n to change the count)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-5}
cli=$build/bin/pellucarion-diri-cli
[ -x "$cli" ] || { echo "perf.sh: build first ($cli is missing)" >&2; exit 1; }
for tool in vips djpeg convert bc /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "perf.sh: $tool is missing (scripts/deps/bench.txt)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
chmod 700 "$work"

# Photograph-like pictures: smooth plasma with noise, so the compressed data has real detail.
convert -size 6000x4000 -seed 11 plasma:fractal -attenuate 0.3 +noise Gaussian -quality 90 "$work/big.jpg"
convert -size 4000x3000 -seed 12 plasma:fractal -attenuate 0.3 +noise Gaussian "$work/big.png"
convert "$work/big.png" -compress LZW "$work/big.tif"
# As cameras write them: 4:2:0 chroma, less noise (about 3 MB).
convert -size 6000x4000 -seed 11 plasma:fractal -blur 0x2 -attenuate 0.15 +noise Gaussian -sampling-factor 2x2 \
  -quality 90 "$work/photo.jpg"

median() { sort -g | awk '{a[NR]=$0} END {print a[int((NR + 1) / 2)]}'; }

# The command line of one tool for picture $2 at $3 x $4, in the array cmd.
command_of() {
  local w h
  case $1 in
    ours) cmd=("$cli" compose "$2" --size "$3x$4" --screen "$3x$4" --stretch --date 2026-12-17 --locale en_US
               -o "$work/ours.bmp") ;;
    vips_resize)
      w=$(vipsheader -f width "$2"); h=$(vipsheader -f height "$2")
      cmd=(vips resize "$2" "$work/vips.bmp" "$(echo "$3 / $w" | bc -l)" --vscale "$(echo "$4 / $h" | bc -l)"
           --kernel linear) ;;
    djpeg_null) cmd=(djpeg -outfile /dev/null "$2") ;;
  esac
}

# One timed run: prints "seconds peak-KiB". The clock is bash's own (no process of its own to
# start), and time(1) adds about a millisecond to every tool alike.
measure() {
  local s e cmd
  command_of "$@"
  s=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$work/rss" "${cmd[@]}" >/dev/null 2>&1 || { echo "perf.sh: $1 failed" >&2; exit 1; }
  e=$EPOCHREALTIME
  echo "$(echo "$e - $s" | bc -l) $(tail -1 "$work/rss")"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-36s %7s %7s %7s %9s %10s %8s\n' case ours_s vips_s djpeg_s ours/vips ours/djpeg ours_MiB
run_case() { # label file width height tools...
  local label=$1 file=$2 w=$3 h=$4
  shift 4
  local -A t=() m=()
  for i in $(seq "$runs"); do
    for tool in ours "$@"; do
      read -r sec kib < <(measure "$tool" "$file" "$w" "$h")
      t[$tool]+="$sec"$'\n'
      m[$tool]+="$kib"$'\n'
    done
  done
  local o v d
  o=$(printf '%s' "${t[ours]}" | median)
  v=$(printf '%s' "${t[vips_resize]}" | median)
  d=-
  [ -n "${t[djpeg_null]:-}" ] && d=$(printf '%s' "${t[djpeg_null]}" | median)
  local rss
  rss=$(printf '%s' "${m[ours]}" | median)
  [ "$d" = - ] || d=$(printf '%.3f' "$d")
  printf '%-36s %7.3f %7.3f %7s %9.2f %10s %8.1f\n' "$label" "$o" "$v" "$d" "$(echo "$o / $v" | bc -l)" \
    "$([ "$d" = - ] && echo - || printf '%.2f' "$(echo "$o / $d" | bc -l)")" "$(echo "$rss / 1024" | bc -l)"
}
run_case "jpeg 6000x4000 -> 3840x2160" "$work/big.jpg" 3840 2160 vips_resize djpeg_null
run_case "jpeg 6000x4000 -> 1920x1080" "$work/big.jpg" 1920 1080 vips_resize djpeg_null
run_case "photo 4:2:0 6000x4000 -> 3840x2160" "$work/photo.jpg" 3840 2160 vips_resize djpeg_null
run_case "photo 4:2:0 6000x4000 -> 1920x1080" "$work/photo.jpg" 1920 1080 vips_resize djpeg_null
run_case "png 4000x3000 -> 3840x2160" "$work/big.png" 3840 2160 vips_resize
run_case "tiff lzw 4000x3000 -> 3840x2160" "$work/big.tif" 3840 2160 vips_resize
echo "peak memory target: 1.5 x 3840x2160x4 bytes = $(echo "3840 * 2160 * 4 * 1.5 / 1048576" | bc -l | cut -c1-5) MiB"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
