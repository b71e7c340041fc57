# Shared by the monitor tests: the wallpaper e2e helpers, the program's own tools, and a
# photograph-like test picture. Source it after setting "here".
. "$here/../platform/e2e/common.sh"
CLI=${PD_CLI:?PD_CLI must name pellucarion-diri-cli}

# make_picture FILE: a 1600x1000 JPEG with detail everywhere, so that a pixel out of place shows.
make_picture() {
  convert -size 1600x1000 -seed 7 plasma:fractal -quality 92 "$1"
}

# bmp_size FILE: WIDTHxHEIGHT of a picture file.
bmp_size() { identify -format '%wx%h' "$1"; }

# expect_area WHAT BIG X Y SMALL: BIG's area at X,Y is SMALL, pixel for pixel.
expect_area() {
  "$D" --same-area "$2" "$3" "$4" "$5" || fail "$1: $(basename "$2") at $3,$4 is not $(basename "$5")"
  note "$1: $(basename "$2") at $3,$4 is $(basename "$5") ($(bmp_size "$5")), pixel for pixel"
}

# expect_black WHAT BIG X Y W H
expect_black() {
  "$D" --black "$2" "$3" "$4" "$5" "$6" || fail "$1: $(basename "$2") is not black at ${5}x$6+$3+$4"
  note "$1: black at ${5}x$6+$3+$4"
}

# The single-size references the tool gives: with the calendar (compose) and without (resize).
composed() { "$CLI" compose "$PICTURE" --size "$1" --screen "$1" -o "$2" "${@:3}" >/dev/null; }
resized() { "$CLI" resize "$PICTURE" "$1" -o "$2" >/dev/null; }

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds, for at most 30 s (a busy machine).
wait_until() {
  local what=$1 end=$((SECONDS + 30))
  shift
  until "$@"; do
    [ $SECONDS -lt $end ] || fail "$what did not happen within 30 s"
    sleep 0.1
  done
}
