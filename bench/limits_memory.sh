#!/usr/bin/env bash
# Peak memory and time of decoding each hostile picture (size beyond the cap, decompression bombs,
# the newer formats' header bombs, a JPEG that never ends, an endless PICT opcode stream), one
# process each under /usr/bin/time -v.
# Usage: bench/limits_memory.sh [BUILD_DIR]   (default build/; needs build/bin/decode_once)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tool=$build/bin/decode_once
[ -x "$tool" ] || { echo "limits_memory.sh: build decode_once first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import sys, random
work = sys.argv[1]
jpeg = open('tests/imaging/fixtures/jpeg_restart.jpg', 'rb').read()[:-2]
def frame(data, w, h):
    i = data.index(b'\xff\xc0')
    return data[:i + 5] + bytes([h >> 8, h & 255, w >> 8, w & 255]) + data[i + 9:]
rnd = random.Random(1)
noise = bytes(rnd.getrandbits(8) for _ in range(1 << 20))
tail = b''.join((b'\xff' + bytes([0xd0 + k % 8]) + noise[k * 4096:(k + 1) * 4096 - 2]) for k in range(256)) * 64
open(work + '/jpeg_64x64_endless_64mb.jpg', 'wb').write(jpeg + tail)
open(work + '/jpeg_16384x16384_noise_64mb.jpg', 'wb').write(frame(jpeg, 16384, 16384) + tail)
head = b'\0' * 512 + bytes([0, 0, 0, 0, 0, 0, 0, 100, 0, 100, 0, 0x11, 2, 0xff, 0x0c, 0]) + b'\0' * 24
open(work + '/pict_endless_nops_64mb.pict', 'wb').write(head + b'\0' * (64 << 20))
PY
printf '%-40s %10s %9s  %s\n' picture "peak RSS" seconds result
for f in tests/reliability/fixtures/limits/*.png tests/reliability/fixtures/limits/*.tif \
         tests/reliability/fixtures/limits/*.bmp tests/imaging/fixtures/formats/bomb_* "$work"/*; do
  /usr/bin/time -f '%M %e' -o "$work/time" "$tool" "$f" >"$work/result" 2>/dev/null || true
  read -r kb secs < <(tail -1 "$work/time")
  printf '%-40s %7d MB %9s  %s\n' "$(basename "$f")" $((kb / 1024)) "$secs" "$(head -c 100 "$work/result" | tr '\n' ' ')"
done
