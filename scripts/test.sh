#!/usr/bin/env bash
# Installs what is needed, builds the normal and the sanitizer build, and runs the whole test suite
# in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --asan

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Leaks of the desktop's own libraries are theirs (tests/support/lsan.supp says which).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
status=0
echo "== tests (release build)"
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=1
echo "== tests (sanitizer build)"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -LE nosanitize || status=1
echo "== fuzz smoke (decoder 20 s; each own decoder, the settings file, the orientation reader 10 s; each"
echo "   newer format's glue 5 s)"
bash fuzz/run.sh fuzz_decoder 20 || status=1
for target in fuzz_bmp fuzz_tga fuzz_pcx fuzz_pict fuzz_eps fuzz_config fuzz_exif; do
  bash fuzz/run.sh "$target" 10 || status=1
done
for target in fuzz_webp fuzz_heif fuzz_jxl; do
  bash fuzz/run.sh "$target" 5 || status=1
done
exit $status
