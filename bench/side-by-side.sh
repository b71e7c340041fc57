# Sourced by the benchmarks that time the command-line tool's runs side by side. Needs $work (a
# temporary directory) and /usr/bin/time (package `time`).

# Prints "wall-seconds cpu-seconds peak-KiB" of one run (wall from date: time(1) rounds to 10 ms).
measure() {
  local t0 t1 wall cpu rss
  t0=$(date +%s%N)
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/err" ||
    { echo "$(basename "$0"): failed: $* ($(cat "$work/err"))" >&2; exit 1; }
  t1=$(date +%s%N)
  wall=$(awk -v d=$((t1 - t0)) 'BEGIN { print d / 1e9 }')
  cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$work/time.txt")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  echo "$wall $cpu $rss"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
