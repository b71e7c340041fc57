#!/usr/bin/env bash
# Several monitors from one picture: `pellucarion-diri-cli compose --monitors` for two 3840x2160
# RandR monitors against one, on an X screen of 7680x2160 (Xvfb through the project's
# desktop-session), interleaved in one run; beside them the one-monitor composition the launcher
# starts before Qt (`compose --size --screen`), and two monitors of different sizes (3840x2160 and
# 2560x1440: the picture resampled twice). Pictures as bench/perf.sh makes them: a 24-megapixel
# JPEG at quality 90 (4:4:4, heavy) and a camera-like one (4:2:0).
# Medians of RUNS (default 7): wall time by bash's clock, CPU (user + system) and peak RSS from
# time(1). Targets: two monitors at most 1.35 x one monitor's time; peak memory at most 1.5 x the
# sum of the two canvases (2 x 3840 x 2160 x 4 bytes).
#   bench/monitors.sh [BUILD_DIR]   (default build/)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$0")/.."
if [ "${1:-}" != inner ]; then
  build=$(realpath "${1:-build}")
  [ -x "$build/bin/pellucarion-diri-cli" ] || { echo "monitors.sh: build first ($build/bin/pellucarion-diri-cli is missing)" >&2; exit 1; }
  for tool in convert xrandr bc /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "monitors.sh: $tool is missing (scripts/deps/)" >&2; exit 1; }
  done
  session=tests/support/desktop-session
  PD_CLI=$build/bin/pellucarion-diri-cli exec bash "$session" --tray none --screen 7680x2160x24 -- bash "$self" inner
fi
cli=$PD_CLI
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset XDG_CURRENT_DESKTOP
convert -size 6000x4000 -seed 11 plasma:fractal -attenuate 0.3 +noise Gaussian -quality 90 "$work/big.jpg"
convert -size 6000x4000 -seed 11 plasma:fractal -blur 0x2 -attenuate 0.15 +noise Gaussian -sampling-factor 2x2 \
  -quality 90 "$work/photo.jpg"
xrandr --setmonitor A 3840/1016x2160/571+0+0 screen >/dev/null

# layout NAME: the RandR monitors beside A.
layout() {
  xrandr --delmonitor B >/dev/null 2>&1 || true
  case $1 in
    two) xrandr --setmonitor B 3840/1016x2160/571+3840+0 none ;;
    mixed) xrandr --setmonitor B 2560/677x1440/381+3840+0 none ;;
  esac
}
# One timed run of "$@": prints "wall-seconds cpu-seconds peak-KiB".
measure() {
  local s e
  s=$EPOCHREALTIME
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" >/dev/null 2>&1 || { echo "monitors.sh: failed: $*" >&2; exit 1; }
  e=$EPOCHREALTIME
  read -r u k m <"$work/time"
  echo "$(echo "$e - $s" | bc -l) $(echo "$u + $k" | bc -l) $m"
}
median() { sort -g | awk '{a[NR]=$0} END {print a[int((NR + 1) / 2)]}'; }
canvases=$((2 * 3840 * 2160 * 4))

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $runs runs each, interleaved"
printf '%-44s %8s %8s %9s\n' case wall_s cpu_s peak_MiB
for picture in big photo; do
  declare -A wall=() cpu=() rss=()
  cases=(one-screen one two mixed)
  for i in $(seq "$runs"); do
    for c in "${cases[@]}"; do
      case $c in
        one-screen) layout one
          cmd=("$cli" compose "$work/$picture.jpg" --size 3840x2160 --screen 3840x2160 --date 2026-12-17
               --locale en_US -o "$work/plain.bmp") ;;
        *) layout "$c"
          cmd=("$cli" compose "$work/$picture.jpg" --monitors --date 2026-12-17 --locale en_US -o "$work/$c") ;;
      esac
      read -r w u m < <(measure "${cmd[@]}")
      wall[$c]+="$w"$'\n'
      cpu[$c]+="$u"$'\n'
      rss[$c]+="$m"$'\n'
    done
  done
  declare -A med=()
  for c in "${cases[@]}"; do
    med[$c]=$(printf '%s' "${wall[$c]}" | median)
    label=$c
    case $c in
      one-screen) label="one 3840x2160 (compose --size --screen)" ;;
      one) label="one 3840x2160 monitor (--monitors)" ;;
      two) label="two 3840x2160 monitors (--monitors)" ;;
      mixed) label="3840x2160 + 2560x1440 (--monitors)" ;;
    esac
    printf '%-44s %8.3f %8.3f %9.1f\n' "$picture: $label" "${med[$c]}" "$(printf '%s' "${cpu[$c]}" | median)" \
      "$(echo "$(printf '%s' "${rss[$c]}" | sort -g | tail -1) / 1024" | bc -l)"
  done
  printf '%s: two / one monitor %.2f, two / compose --size --screen %.2f (target 1.35); ' "$picture" \
    "$(echo "${med[two]} / ${med[one]}" | bc -l)" "$(echo "${med[two]} / ${med[one-screen]}" | bc -l)"
  printf 'two monitors peak %.1f MiB of %.1f allowed (1.5 x %.1f MiB of canvases)\n' \
    "$(echo "$(printf '%s' "${rss[two]}" | sort -g | tail -1) / 1024" | bc -l)" \
    "$(echo "$canvases * 1.5 / 1048576" | bc -l)" "$(echo "$canvases / 1048576" | bc -l)"
  unset wall cpu rss med
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
