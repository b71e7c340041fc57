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
# A photograph-like picture: smooth plasma with some noise, so the JPEG has real detail.
convert -size 6000x4000 -seed 11 plasma:fractal -attenuate 0.3 +noise Gaussian -quality 90 "$src"
py=/usr/bin/python3

run_ours() { "$cli" resize "$src" "${1}x${2}" -o "$work/ours.png"; }
run_vips_resize() { vips resize "$src" "$work/vipsr.png" "$(echo "$1 / 6000" | bc -l)" --vscale "$(echo "$2 / 4000" | bc -l)" --kernel linear; }
run_im() { convert "$src" -filter Triangle -resize "${1}x${2}!" "$work/im.png"; }
run_pil() { "$py" -c "import sys; from PIL import Image; Image.open(sys.argv[1]).resize((int(sys.argv[2]), int(sys.argv[3])), Image.BILINEAR).save(sys.argv[4])" "$src" "$1" "$2" "$work/pil.png"; }
run_djpeg() { djpeg -bmp -outfile "$work/djpeg.bmp" "$src"; }
run_decode() { "$cli" decode "$src" -o "$work/dec.png"; }

# PNG writing is part of every tool's time; the decode line shows what writing alone costs us.
time_one() { local s e; s=$(date +%s.%N); "$@" >/dev/null 2>&1; e=$(date +%s.%N); echo "$e - $s" | bc -l; }
median() { sort -g | sed -n 3p; }

for size in "1920 1080" "3840 2160"; do
  set -- $size
  declare -A times=()
  for tool in ours vips_resize im pil; do times[$tool]=""; done
  for i in 1 2 3 4 5; do
    for tool in ours vips_resize im pil; do
      times[$tool]+="$(time_one "run_$tool" "$1" "$2")"$'\n'
    done
  done
  ours=$(printf '%s' "${times[ours]}" | median)
  printf 'resize to %sx%s (median of 5, seconds; ratio = tool / ours)\n' "$1" "$2"
  for tool in ours vips_resize im pil; do
    t=$(printf '%s' "${times[$tool]}" | median)
    printf '  %-12s %7.3f  %5.2f\n' "$tool" "$t" "$(echo "$t / $ours" | bc -l)"
  done
done
d=""; o=""
for i in 1 2 3 4 5; do d+="$(time_one run_djpeg)"$'\n'; o+="$(time_one run_decode)"$'\n'; done
printf 'decode only (median of 5): djpeg to BMP %.3f s, ours to PNG %.3f s\n' "$(printf '%s' "$d" | median)" "$(printf '%s' "$o" | median)"
