#!/usr/bin/env bash
# Installs the Debian packages the project needs and builds it into build/.
#   scripts/setup.sh            packages + release build
#   scripts/setup.sh --asan     also the sanitizer build in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo

packages=$(cat scripts/deps/*.txt | sed 's/#.*//' | tr -s ' \t\n' '\n' | sed '/^$/d' | sort -u)
missing=$(for p in $packages; do dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"; done)
if [ -n "$missing" ]; then
  echo "setup: installing $(echo $missing | wc -w) Debian packages" >&2
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
if [ "${1:-}" = "--asan" ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPD_SANITIZE=ON -DPD_BUILD_BENCH=OFF >/dev/null
  cmake --build build-asan -j "$jobs"
fi
