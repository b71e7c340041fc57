#!/usr/bin/env bash
# Builds the Debian packages with CPack, checks them with lintian, installs the program's package
# into a fresh Debian 12 root, runs it there, removes it again and shows that nothing is left.
#
#   bash scripts/deb-trial.sh [--keep]
#
# As root, with debootstrap, lintian and dpkg-dev (scripts/deps/package.txt). The root is made in
# tmp/deb-trial/ of the checkout from the Debian mirror this machine's apt uses (MIRROR=URL to
# choose another); the downloaded base system is kept there as a tarball for the next run.
# --keep leaves the root in place afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=$PWD
BUILD=$SRC/build-deb
WORK=$SRC/tmp/deb-trial
ROOT=$WORK/root
KEEP=${1:-}
say() { printf '\n== %s\n' "$*"; }

# The mirror: the first Debian archive in apt's sources (deb822 or one-line form).
mirror() {
    local uri
    uri=$(sed -n 's/^URIs: *\(http[^ ]*\/debian\)\/\?$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)
    [ -n "$uri" ] || uri=$(sed -n 's/^deb \(\[[^]]*\] \)\?\(http[^ ]*\/debian\)\/\? .*/\2/p' /etc/apt/sources.list 2>/dev/null | head -1)
    echo "${uri:-http://deb.debian.org/debian}"
}
MIRROR=${MIRROR:-$(mirror)}
SECURITY=${MIRROR%/debian}/debian-security

say "Building the packages (build-deb/, without tests)"
cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DPD_BUILD_TESTS=OFF -DPD_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j2 >/dev/null
rm -f "$BUILD"/*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
APP_DEB=$(ls "$BUILD"/pellucarion-diri_*.deb)
PLUGIN_DEB=$(ls "$BUILD"/pellucarion-diri-designer-plugin_*.deb)
for deb in "$APP_DEB" "$PLUGIN_DEB"; do
    echo "$(basename "$deb"):"
    dpkg-deb -f "$deb" Package Version Architecture Depends Enhances | sed 's/^/  /'
done

say "lintian"
lintian_out=$(lintian --tag-display-limit 0 "$APP_DEB" "$PLUGIN_DEB" 2>&1 | grep -v 'root privileges' || true)
echo "${lintian_out:-(nothing to report)}"
if grep -q '^E:' <<<"$lintian_out"; then
    echo "lintian reports errors"
    exit 1
fi

say "A fresh Debian 12 root in tmp/deb-trial/root (mirror $MIRROR)"
cleanup() {
    mountpoint -q "$ROOT/proc" && umount "$ROOT/proc"
    if [ "$KEEP" != --keep ]; then rm -rf "$ROOT"; fi
}
trap cleanup EXIT
mountpoint -q "$ROOT/proc" 2>/dev/null && umount "$ROOT/proc"
rm -rf "$ROOT"
mkdir -p "$WORK"
TARBALL=$WORK/bookworm-minbase.tgz
if [ ! -s "$TARBALL" ]; then
    debootstrap --variant=minbase --make-tarball="$TARBALL" bookworm "$WORK/tarball-work" "$MIRROR" >/dev/null
    rm -rf "$WORK/tarball-work"
fi
debootstrap --variant=minbase --unpack-tarball="$TARBALL" bookworm "$ROOT" "$MIRROR" >"$WORK/debootstrap.log" 2>&1 ||
    { tail -20 "$WORK/debootstrap.log"; exit 1; }
cat >"$ROOT/etc/apt/sources.list" <<EOF
deb $MIRROR bookworm main
deb $MIRROR bookworm-updates main
deb $SECURITY bookworm-security main
EOF
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
mount -t proc proc "$ROOT/proc"
in_root() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq >/dev/null
echo "$(in_root cat /etc/debian_version), $(in_root dpkg-query -W -f='${binary:Package}\n' | wc -l) packages"

# What the root holds before: every path outside the package manager's own records and caches.
snapshot() {
    (cd "$ROOT" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./run -o -path ./tmp \
        -o -path ./var/lib/dpkg -o -path ./var/lib/apt -o -path ./var/cache -o -path ./var/log \) -prune -o -print) |
        sort
}
snapshot >"$WORK/before.txt"

say "apt-get install ./$(basename "$APP_DEB")"
cp "$APP_DEB" "$ROOT/tmp/"
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$APP_DEB")" >"$WORK/install.log" 2>&1 ||
    { tail -30 "$WORK/install.log"; exit 1; }
grep -E '^(Setting up|Unpacking) pellucarion' "$WORK/install.log" || true
echo "$(grep -c '^Setting up' "$WORK/install.log") packages set up"

say "Running it"
run() {
    echo "\$ $*"
    in_root env HOME=/tmp/home QT_QPA_PLATFORM=offscreen "$@"
}
mkdir -p "$ROOT/tmp/home"
run pellucarion-diri-cli --version
run pellucarion-diri --version
picture=$(cd "$ROOT" && ls usr/share/pellucarion-diri/Images/*.jpg | head -1)
run pellucarion-diri-cli compose "/$picture" -o /tmp/wallpaper.bmp --screen 1280x720 --date 2026-12-24 --locale en_US
# Looked at from outside the root, which has no picture tools; a copy stays for the eye.
if command -v identify >/dev/null; then
    identify "$ROOT/tmp/wallpaper.bmp" | sed "s|^$ROOT||"
    convert "$ROOT/tmp/wallpaper.bmp" "$WORK/wallpaper.png" && echo "(a copy: tmp/deb-trial/wallpaper.png)"
else
    ls -l "$ROOT/tmp/wallpaper.bmp"
fi
if in_root env QT_QPA_PLATFORM=offscreen pellucarion-diri-cli help doctor >/dev/null 2>&1; then
    run pellucarion-diri-cli doctor || echo "(doctor exited with $?: there is no desktop in this root)"
else
    echo "(pellucarion-diri-cli has no doctor command in this version)"
fi
run pellucarion-diri-cli help redraw | head -3
echo "installed by the package:"
in_root dpkg -L pellucarion-diri | grep -E '/(bin|man1|completions|vendor-completions|user|metainfo|applications)/' | sed 's/^/  /'
rm -rf "$ROOT/tmp/home" "$ROOT/tmp/wallpaper.bmp" "$ROOT/tmp/$(basename "$APP_DEB")"

say "apt-get purge pellucarion-diri, then autoremove"
in_root apt-get purge -y -qq pellucarion-diri >"$WORK/purge.log" 2>&1 || { cat "$WORK/purge.log"; exit 1; }
in_root apt-get autoremove --purge -y -qq >>"$WORK/purge.log" 2>&1 || { cat "$WORK/purge.log"; exit 1; }
grep -E '^(Removing|Purging) pellucarion' "$WORK/purge.log" || true
echo "$(grep -c '^Removing' "$WORK/purge.log") packages removed"
snapshot >"$WORK/after.txt"
status=$(in_root dpkg-query -W -f='${db:Status-Status}' pellucarion-diri 2>/dev/null || echo "not known to dpkg")
echo "dpkg: pellucarion-diri ${status}"
if diff "$WORK/before.txt" "$WORK/after.txt" >"$WORK/left.txt"; then
    echo "Nothing is left: the root's $(wc -l <"$WORK/after.txt") paths are those it had before the install."
else
    echo "Left behind or gone (< before, > after):"
    cat "$WORK/left.txt"
    exit 1
fi
