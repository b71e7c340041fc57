#!/usr/bin/env bash
# Peak memory (max RSS of /usr/bin/time) of composing large WebP, JPEG XL and HEIC pictures to
# 3840 x 2160 with our CLI, beside the library's own command-line decoder writing the whole
# picture (dwebp and djxl to PPM, heif-convert to Y4M), and beside another build's CLI when one is
# given (whose wallpaper must then be byte for byte ours). Median of RUNS (default 3).
# Usage: bench/stream_memory.sh [BUILD_DIR [OTHER_CLI]]   (default build/; OTHER_CLI may also come
# from the environment as OTHER_CLI; SIZE=WxH for the pictures, default 6000x4000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
other=${2:-${OTHER_CLI:-}}
runs=${RUNS:-3}
size=${SIZE:-6000x4000}
cli=$build/bin/pellucarion-diri-cli
[ -x "$cli" ] || { echo "stream_memory.sh: build first ($cli is missing)" >&2; exit 1; }
[ -z "$other" ] || [ -x "$other" ] || { echo "stream_memory.sh: $other is not a program" >&2; exit 1; }
for tool in convert cwebp dwebp heif-enc heif-convert cjxl djxl /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "stream_memory.sh: $tool is missing (scripts/deps/bench.txt)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
chmod 700 "$work"

convert -size "$size" -seed 12 plasma:fractal -attenuate 0.15 +noise Gaussian -depth 8 "$work/src.png"
cwebp -quiet -q 85 "$work/src.png" -o "$work/lossy.webp"
# cjxl 0.7's -p alone writes the same file as without it; these are what it stands for.
cjxl "$work/src.png" "$work/progressive.jxl" -d 1 --progressive_ac --progressive_dc=1 >/dev/null 2>&1
heif-enc -q 85 -p preset=ultrafast -o "$work/picture.heic" "$work/src.png" >/dev/null

median() { sort -g | awk '{a[NR]=$0} END {print a[int((NR + 1) / 2)]}'; }

peak() { # LABEL FILE COMMAND...: prints the median peak in MiB
  local label=$1 file=$2 m=()
  shift 2
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1 || { echo "stream_memory.sh: $label failed" >&2; exit 1; }
    m+=("$(tail -1 "$work/rss")")
  done
  printf '%s\n' "${m[@]}" | median | awk '{printf "%.1f", $1 / 1024}'
}

wall=(--size 3840x2160 --screen 3840x2160 --stretch --date 2026-12-17 --locale en_US)

echo "pictures $size ($(du -k "$work"/lossy.webp "$work"/progressive.jxl "$work"/picture.heic | awk '{printf "%s %d KiB  ", $2, $1}' | sed "s|$work/||g"))"
printf '%-18s %10s %10s %12s\n' picture ours_MiB other_MiB library_MiB
for f in lossy.webp progressive.jxl picture.heic; do
  ours=$(peak ours "$f" "$cli" compose "$work/$f" "${wall[@]}" -o "$work/ours.bmp")
  theirs=-
  if [ -n "$other" ]; then
    theirs=$(peak other "$f" "$other" compose "$work/$f" "${wall[@]}" -o "$work/other.bmp")
    cmp -s "$work/ours.bmp" "$work/other.bmp" || { echo "stream_memory.sh: $f composes differently" >&2; exit 1; }
  fi
  case $f in
    *.webp) lib=$(peak dwebp "$f" dwebp -quiet "$work/$f" -ppm -o "$work/ref.ppm") ;;
    *.jxl) lib=$(peak djxl "$f" djxl "$work/$f" "$work/ref.ppm") ;;
    *.heic) lib=$(peak heif-convert "$f" heif-convert --quiet "$work/$f" "$work/ref.y4m") ;;
  esac
  printf '%-18s %10s %10s %12s\n' "$f" "$ours" "$theirs" "$lib"
done
# What composing costs besides the picture: canvas, calendar, fonts, the bitmap written.
convert -size 64x64 xc:gray "$work/small.png"
printf '%-18s %10s\n' "64x64 png" "$(peak small small.png "$cli" compose "$work/small.png" "${wall[@]}" -o "$work/ours.bmp")"
