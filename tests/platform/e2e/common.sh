# Shared by the wallpaper end-to-end tests. Each test runs itself again inside a throw-away
# headless desktop (desktop-session), sets the wallpaper with pd-set-wallpaper and reads the
# result back from the desktop's own service. Exit 77 = skipped (reason printed; see skip in
# e2e-lib.sh).
set -euo pipefail

D=${PD_SET_WALLPAPER:?PD_SET_WALLPAPER must name the pd-set-wallpaper binary}
SESSION=$(cd "${BASH_SOURCE[0]%/*}/../../support" && pwd)/desktop-session
. "${SESSION%/*}/e2e-lib.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }
need() {
  local t
  for t in "$@"; do
    command -v "$t" >/dev/null 2>&1 || skip "$t is not installed (see scripts/deps/platform.txt)"
  done
}

# Where screenshots are kept for a look afterwards.
out_dir() {
  local d=${PD_TEST_OUT:-${TMPDIR:-/tmp}/pd-e2e-out}
  mkdir -p "$d"
  echo "$d"
}

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() {
  [ "$2" = "$3" ] || fail "$1: got [$2], expected [$3]"
  note "$1: $2"
}

# pixel_near PICTURE X Y RRGGBB: within 8 per channel (compositors may round); sets GOT.
pixel_near() {
  GOT=$("$D" --pixel "$1" "$2" "$3" 2>/dev/null) || return 1
  local i a b
  for i in 0 2 4; do
    a=$((16#${GOT:$i:2})); b=$((16#${4:$i:2}))
    [ $((a > b ? a - b : b - a)) -le 8 ] || return 1
  done
}

expect_pixel() {
  pixel_near "$@" || fail "pixel $2,$3 of $1 is ${GOT:-unreadable}, expected $4"
  note "pixel $2,$3 of $(basename "$1"): $GOT"
}

# wait_for_pixel SHOOT PICTURE X Y RRGGBB: screenshots with "SHOOT PICTURE" until the pixel
# shows the colour; desktops draw in their own time, slower on a busy machine.
wait_for_pixel() {
  local shoot=$1 _
  shift
  for _ in $(seq 60); do
    $shoot "$1" 2>/dev/null && pixel_near "$@" && break
    sleep 0.5
  done
  expect_pixel "$@"
}

x_shot() { import -window root "$1"; }

# wait_until COMMAND...: runs COMMAND until it succeeds; false after 60 s, a guard against a hang
# and no limit on speed.
wait_until() {
  local end=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# retry N COMMAND...: runs COMMAND until it succeeds, at most N times a second apart.
retry() {
  local n=$1 i
  shift
  for i in $(seq "$n"); do
    "$@" && return 0
    [ "$i" = "$n" ] || sleep 1
  done
  return 1
}

# A work directory anyone may read (sway runs as another user), removed at exit.
make_work_dir() {
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/pd-wall.XXXXXX")
  chmod 755 "$WORK"
  trap 'set +e; rm -rf "$WORK"; true' EXIT
}

# make_wallpapers DIR: red.bmp, blue.bmp and wall.bmp (a copy of red) in DIR, 1280x800.
make_wallpapers() {
  mkdir -p "$1"
  "$D" --make "$1/red.bmp" 1280 800 ff0000
  "$D" --make "$1/blue.bmp" 1280 800 0000ff
  cp "$1/red.bmp" "$1/wall.bmp"
  chmod 755 "$1"
  chmod 644 "$1"/*.bmp
}
