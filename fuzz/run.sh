#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ (clang, libFuzzer, ASan+UBSan) and runs one:
#   fuzz/run.sh TARGET SECONDS [LIBFUZZER FLAGS]   e.g. fuzz/run.sh fuzz_decoder 60, or
#   fuzz/run.sh fuzz_heif 7200 -runs=1000000 (whichever ends first)
# Targets: fuzz_decoder (the entry point), fuzz_bmp, fuzz_tga, fuzz_pcx, fuzz_pict, fuzz_eps (one
# decoder each), fuzz_exif (the orientation reader), fuzz_webp, fuzz_heif, fuzz_jxl (the glue of
# libwebp, libheif and libjxl), fuzz_config (the settings file).
# The seed corpus is every picture fixture; new inputs go to build-fuzz/corpus/TARGET, crashes to
# build-fuzz/crashes/. Exit status is libFuzzer's (0 when nothing was found).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh TARGET SECONDS}
seconds=${2:?usage: fuzz/run.sh TARGET SECONDS}
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPD_FUZZ=ON \
    -DPD_BUILD_TESTS=OFF -DPD_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build-fuzz -j 2 --target "$target"
case "$target" in
  fuzz_decoder) seeds="tests/imaging/fixtures tests/imaging/fixtures/formats tests/reliability/fixtures/regress" ;;
  fuzz_bmp|fuzz_tga|fuzz_pcx|fuzz_pict|fuzz_eps)
    seeds="tests/imaging/fixtures tests/reliability/fixtures/regress"
    pattern="${target#fuzz_}_*" ;;
  fuzz_config) seeds="tests/reliability/fixtures/config" ;;
  fuzz_exif) seeds= ;; # made below: each file behind the byte that picks its container
  fuzz_webp|fuzz_heif|fuzz_jxl)
    seeds="tests/imaging/fixtures/formats"
    case "$target" in fuzz_webp) pattern="*.webp" ;; fuzz_heif) pattern="*.[ha][ev]i[cf]" ;; *) pattern="*.jxl" ;; esac ;;
  *) seeds= ;;
esac
corpus=build-fuzz/corpus/$target
mkdir -p "$corpus" build-fuzz/crashes
if [ -n "$seeds" ]; then
  find $seeds -maxdepth 1 -type f -name "${pattern:-*}" ! -name '*.pam' ! -name '*.py' ! -name '*.sh' \
    -exec cp -n {} "$corpus"/ \; 2>/dev/null || true
fi
if [ "$target" = fuzz_exif ]; then
  kind=0
  for ext in jpg png tif webp; do
    for f in tests/imaging/fixtures/formats/*."$ext"; do
      { printf "\\$(printf %03o "$kind")"; cat "$f"; } >"$corpus/$(basename "$f")"
    done
    kind=$((kind + 1))
  done
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/fuzz/lsan.supp"
# rss_limit: pictures up to the size cap are legitimate, so allow a generous 2.5 GB.
exec "build-fuzz/bin/$target" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2560 -malloc_limit_mb=2048 \
  -max_len=65536 -timeout=10 -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 "${@:3}"
