#!/usr/bin/env bash
# Turned pictures and the newer formats, composed to 3840 x 2160 by our CLI, side by side in one
# run (interleaved, median of RUNS, default 5):
#  - a camera-like 24-megapixel JPEG upright and the same with EXIF orientation 6 (ratio to upright);
#  - 12-megapixel WebP, HEIC, AVIF and JPEG XL against the library's own command-line decoder on
#    the same file: dwebp and djxl to PPM, heif-convert to Y4M (it writes no PPM; Y4M leaves out
#    the conversion to RGB, so it is the strictest of its outputs; PNG=1 adds heif-convert to PNG).
# With BASE=OTHER_BUILD_DIR (a build of the code before these changes), the upright JPEGs are also
# composed by both builds side by side: this build's time over the other's.
# Usage: bench/formats.sh [BUILD_DIR]   (default build/; RUNS=n to change the count, ONLY=word to run
# only the cases whose label begins with it, e.g. ONLY=jpeg)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-5}
cli=$build/bin/pellucarion-diri-cli
[ -x "$cli" ] || { echo "formats.sh: build first ($cli is missing)" >&2; exit 1; }
for tool in convert exiftool cwebp dwebp heif-enc heif-convert cjxl djxl bc /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "formats.sh: $tool is missing (scripts/deps/bench.txt)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
chmod 700 "$work"

# As cameras write them (perf.sh's camera-like JPEG), and the same turned by its EXIF tag.
convert -size 6000x4000 -seed 11 plasma:fractal -blur 0x2 -attenuate 0.15 +noise Gaussian -sampling-factor 2x2 \
  -quality 90 "$work/photo.jpg"
cp "$work/photo.jpg" "$work/photo6.jpg"
exiftool -q -n -Orientation=6 -overwrite_original "$work/photo6.jpg"
# 12 megapixels of the same kind, in each newer format at a usual quality.
convert -size 4000x3000 -seed 12 plasma:fractal -attenuate 0.15 +noise Gaussian -depth 8 "$work/p12.png"
cwebp -quiet -q 85 "$work/p12.png" -o "$work/p12.webp"
# The encoders' fastest settings: encoding 12 MP at their defaults takes minutes here; decoding
# costs about the same either way.
heif-enc -q 85 -p preset=ultrafast -o "$work/p12.heic" "$work/p12.png" >/dev/null
heif-enc -A -q 85 -p chroma=422 -p speed=9 -o "$work/p12.avif" "$work/p12.png" >/dev/null
cjxl -d 1 "$work/p12.png" "$work/p12.jxl" >/dev/null 2>&1

median() { sort -g | awk '{a[NR]=$0} END {print a[int((NR + 1) / 2)]}'; }

command_of() { # tool file
  case $1 in
    ours) cmd=("$cli" compose "$2" --size 3840x2160 --screen 3840x2160 --stretch --date 2026-12-17 --locale en_US
               -o "$work/ours.bmp") ;;
    base) cmd=("$BASE/bin/pellucarion-diri-cli" compose "$2" --size 3840x2160 --screen 3840x2160 --stretch
               --date 2026-12-17 --locale en_US -o "$work/base.bmp") ;;
    dwebp) cmd=(dwebp -quiet "$2" -ppm -o "$work/ref.ppm") ;;
    djxl) cmd=(djxl "$2" "$work/ref.ppm") ;;
    heif-y4m) cmd=(heif-convert --quiet "$2" "$work/ref.y4m") ;;
    heif-png) cmd=(heif-convert --quiet "$2" "$work/ref.png") ;;
  esac
}

measure() { # tool file: prints "seconds peak-KiB cpu-seconds"
  local s e cmd
  command_of "$@"
  s=$EPOCHREALTIME
  /usr/bin/time -f '%M %U %S' -o "$work/rss" "${cmd[@]}" >/dev/null 2>&1 || { echo "formats.sh: $1 $2 failed" >&2; exit 1; }
  e=$EPOCHREALTIME
  read -r kib user sys < <(tail -1 "$work/rss")
  echo "$(echo "$e - $s" | bc -l) $kib $(echo "$user + $sys" | bc -l)"
}

# run_pair LABEL FILE_A TOOL_A FILE_B TOOL_B: A and B interleaved; wall times of A and B and their
# ratio, CPU times (user + system, all threads) and their ratio, A's peak memory.
run_pair() {
  local label=$1 fa=$2 ta=$3 fb=$4 tb=$5 a=() b=() ca=() cb=() ma=() sec kib cpu
  [[ $label == "${ONLY:-}"* ]] || return 0
  for i in $(seq "$runs"); do
    read -r sec kib cpu < <(measure "$ta" "$fa"); a+=("$sec"); ma+=("$kib"); ca+=("$cpu")
    read -r sec kib cpu < <(measure "$tb" "$fb"); b+=("$sec"); cb+=("$cpu")
  done
  local am bm cam cbm mam
  am=$(printf '%s\n' "${a[@]}" | median)
  bm=$(printf '%s\n' "${b[@]}" | median)
  cam=$(printf '%s\n' "${ca[@]}" | median)
  cbm=$(printf '%s\n' "${cb[@]}" | median)
  mam=$(printf '%s\n' "${ma[@]}" | median)
  printf '%-40s %7.3f %7.3f %6.2f %7.3f %7.3f %6.2f %8.1f\n' "$label" "$am" "$bm" "$(echo "$am / $bm" | bc -l)" \
    "$cam" "$cbm" "$(echo "$cam / $cbm" | bc -l)" "$(echo "$mam / 1024" | bc -l)"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-40s %7s %7s %6s %7s %7s %6s %8s\n' case wall_s other_s ratio cpu_s other_s ratio ours_MiB
if [ -n "${BASE:-}" ]; then
  # perf.sh's heavy JPEG (4:4:4, much noise) and the camera-like one.
  convert -size 6000x4000 -seed 11 plasma:fractal -attenuate 0.3 +noise Gaussian -quality 90 "$work/big.jpg"
  run_pair "jpeg 24 MP 4:4:4 upright / before" "$work/big.jpg" ours "$work/big.jpg" base
  run_pair "jpeg 24 MP 4:2:0 upright / before" "$work/photo.jpg" ours "$work/photo.jpg" base
fi
run_pair "jpeg 24 MP orientation 6 / upright" "$work/photo6.jpg" ours "$work/photo.jpg" ours
run_pair "webp 12 MP / dwebp -ppm" "$work/p12.webp" ours "$work/p12.webp" dwebp
run_pair "heic 12 MP / heif-convert y4m" "$work/p12.heic" ours "$work/p12.heic" heif-y4m
[ -n "${PNG:-}" ] && run_pair "heic 12 MP / heif-convert png" "$work/p12.heic" ours "$work/p12.heic" heif-png
run_pair "avif 12 MP / heif-convert y4m" "$work/p12.avif" ours "$work/p12.avif" heif-y4m
[ -n "${PNG:-}" ] && run_pair "avif 12 MP / heif-convert png" "$work/p12.avif" ours "$work/p12.avif" heif-png
run_pair "jxl 12 MP / djxl ppm" "$work/p12.jxl" ours "$work/p12.jxl" djxl
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
