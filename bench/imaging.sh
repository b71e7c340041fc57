#!/usr/bin/env bash
# Times decoding + resizing a 6000x4000 JPEG (quality 90) to 1920x1080 and 3840x2160 with our CLI,
# vips, ImageMagick and Pillow, interleaved, median of 5 runs each; prints the times and the ratios
# to ours. Usage: bench/imaging.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli=$build/bin/pellucarion-diri-cli
[ -x "$cli" ] || { echo "imaging.sh: build first ($cli is missing)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/big.jpg
# A photograph-like picture: a smooth plasma enlarged, with some noise, so the JPEG has real detail.
convert -size 1500x1000 -seed 11 plasma:fractal -resize 6000x4000! -attenuate 0.3 +noise Gaussian -quality 90 "$src"
py=/usr/bin/python3

run_ours() { "$cli" resize "$src" "${1}x${2}" -o "$work/ours.png"; }
run_vips_resize() { vips resize "$src" "$work/vipsr.png" "$(echo "$1 / 6000" | bc -l)" --vscale "$(echo "$2 / 4000" | bc -l)" --kernel linear; }
run_im() { convert "$src" -filter Triangle -resize "${1}x${2}!" "$work/im.png"; }
run_pil() { "$py" -c "import sys; from PIL import Image; Image.open(sys.argv[1]).resize((int(sys.argv[2]), int(sys.argv[3])), Image.BILINEAR).save(sys.argv[4])" "$src" "$1" "$2" "$work/pil.png"; }
run_djpeg() { djpeg -bmp -outfile "$work/djpeg.bmp" "$src"; }
run_decode() { "$cli" decode "$src" -o "$work/dec.png"; }

# PNG writing is part of every tool's time. Each run gives wall seconds and CPU seconds (user +
# system, all threads): on a shared, loaded machine the CPU time is the steadier measure.
TIMEFORMAT='%R %U %S'
time_one() { { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'; }
median() { sort -g -k"$1" | sed -n 3p | cut -d' ' -f"$1"; }
tools="ours vips_resize im pil"

for size in "1920 1080" "3840 2160"; do
  set -- $size
  declare -A times=()
  for tool in $tools; do times[$tool]=""; done
  for i in 1 2 3 4 5; do
    for tool in $tools; do
      times[$tool]+="$(time_one "run_$tool" "$1" "$2")"$'\n'
    done
  done
  ours_wall=$(printf '%s' "${times[ours]}" | median 1)
  ours_cpu=$(printf '%s' "${times[ours]}" | median 2)
  printf 'resize 6000x4000 JPEG to %sx%s PNG, median of 5 (ratio = tool / ours)\n' "$1" "$2"
  printf '  %-12s %8s %6s %8s %6s\n' tool wall_s ratio cpu_s ratio
  for tool in $tools; do
    w=$(printf '%s' "${times[$tool]}" | median 1)
    c=$(printf '%s' "${times[$tool]}" | median 2)
    printf '  %-12s %8.3f %6.2f %8.3f %6.2f\n' "$tool" "$w" "$(echo "$w / $ours_wall" | bc -l)" "$c" "$(echo "$c / $ours_cpu" | bc -l)"
  done
done
d=""; o=""
for i in 1 2 3 4 5; do d+="$(time_one run_djpeg)"$'\n'; o+="$(time_one run_decode)"$'\n'; done
printf 'decode only, median of 5 (wall / cpu s): djpeg to BMP %s / %s, ours to PNG %s / %s\n' \
  "$(printf '%s' "$d" | median 1)" "$(printf '%s' "$d" | median 2)" "$(printf '%s' "$o" | median 1)" "$(printf '%s' "$o" | median 2)"
if [ -x "$build/bin/bench_imaging" ]; then
  echo "in-process (bench_imaging): decode and resize alone, no PNG writing"
  PD_BENCH_JPEG=$src "$build/bin/bench_imaging" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null | grep median
fi
