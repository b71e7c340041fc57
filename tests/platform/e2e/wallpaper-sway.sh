#!/usr/bin/env bash
# sway through its IPC socket, with a path full of characters that sway's parser, its variable
# replacement and its word expansion would otherwise act on.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
. "$here/common.sh"
. "$here/sway-common.sh"
start_sway
shots=$(out_dir)

dir="$WORK/a b  \"q\" 'x' \$HOME \$(touch $WORK/pwned) \`touch $WORK/pwned2\` ;,[*]{a,b} \\\$mod \\ end"
make_wallpapers "$dir"

expect_equal "backend for XDG_CURRENT_DESKTOP=sway" "$(XDG_CURRENT_DESKTOP=sway "$D" --which)" sway
unset XDG_CURRENT_DESKTOP
expect_equal "backend with only SWAYSOCK" "$(env -u DISPLAY "$D" --which)" sway
"$D" "$dir/wall.bmp" >/dev/null
# The swaybg that sway started got exactly our path.
found=
for _ in $(seq 40); do
  [ -z "$found" ] || break
  sleep 0.25
  for p in $(ps -o pid= -u nobody 2>/dev/null; ps -o pid= --ppid $SWAY); do
  [ -r /proc/$p/cmdline ] || continue
    tr '\0' '\n' </proc/$p/cmdline 2>/dev/null | grep -xF "$dir/wall.bmp" >/dev/null && found=$p
  done
done
[ -n "$found" ] || { ps -ef | grep swaybg; fail "no swaybg was given the path"; }
note "swaybg (pid $found) has the path"
[ ! -e "$WORK/pwned" ] && [ ! -e "$WORK/pwned2" ] || fail "a command in the path was run"
wait_for_pixel shoot "$shots/sway-red.png" 10 400 ff0000
expect_pixel "$shots/sway-red.png" 1270 10 ffffff

cp "$dir/blue.bmp" "$dir/wall.bmp"
"$D" "$dir/wall.bmp" >/dev/null
wait_for_pixel shoot "$shots/sway-blue.png" 10 400 0000ff

# A path sway cannot take is refused with a message, not sent.
if "$D" "$WORK/new
line.bmp" 2>"$WORK/err"; then fail "a path with a newline was accepted"; fi
grep -q "control characters" "$WORK/err" || fail "unexpected message: $(cat "$WORK/err")"
note "refused: $(cat "$WORK/err")"
echo "PASS: sway"
