#!/usr/bin/env bash
# Start-up and idle cost of the tray program under the project's headless desktop
# (tests/support/desktop-session, trayer).
# Start-up: from execve to the main thread's first wait of 50 ms or more in poll (the event loop
# idle for the first time), read from an strace -ttt -T log (strace slows start-up a little).
# Idle: utime + stime from /proc/PID/stat over 60 s (IDLE_SECONDS) with the window hidden, in a
# second run without strace, after 10 s to settle. Then a second copy's start to exit (it finds the
# lock and leaves), beside /bin/true.
# Usage: bench/tray-idle.sh [PROGRAM]   (default build/bin/pellucarion-diri)
set -euo pipefail
cd "$(dirname "$0")/.."
prog=$(realpath "${1:-build/bin/pellucarion-diri}")
[ -x "$prog" ] || { echo "tray-idle.sh: $prog is missing" >&2; exit 1; }
export PROG=$prog IDLE_SECONDS=${IDLE_SECONDS:-60}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
bash tests/support/desktop-session --fresh-home -- bash -c '
  set -u
  log=$DSESSION_DIR/strace.txt
  strace -f -ttt -T -e trace=execve,poll,ppoll -o "$log" "$PROG" & tracer=$!
  sleep 8
  pid=$(pgrep -P "$tracer" | head -1 || true)
  [ -n "$pid" ] && kill "$pid"
  wait "$tracer" || true
  awk -v main="$(head -1 "$log" | cut -d" " -f1)" '"'"'
    $1 == main && $3 ~ /^execve/ && !t0 { t0 = $2 }
    $1 == main && $3 ~ /^p?poll/ { d = $NF; gsub(/[<>]/, "", d); if (d + 0 >= 0.05) { printf "start-up to first idle: %.0f ms (under strace)\n", ($2 - t0) * 1000; exit } }
  '"'"' "$log"
  "$PROG" & pid=$!
  sleep 10
  tick=$(getconf CLK_TCK)
  cpu() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  a=$(cpu); sleep "$IDLE_SECONDS"; b=$(cpu)
  echo "idle CPU over ${IDLE_SECONDS} s, window hidden: $(( (b - a) * 1000 / tick )) ms ($(awk -v c=$((b - a)) -v t=$tick -v s=$IDLE_SECONDS "BEGIN {printf \"%.3f\", c / t / s * 100}") % of one core)"
  grep -c "" /proc/$pid/status >/dev/null && echo "resident after start-up: $(awk "/VmRSS/ {print \$2, \$3}" /proc/$pid/status)"
  # A second copy, from its start to its exit while the first runs, beside /bin/true for the cost
  # of starting any process: the median of 21 runs each.
  median_ms() {
    local i t0 t1
    for i in $(seq 21); do
      t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
      echo $(( (t1 - t0) / 1000 ))
    done | sort -n | sed -n 11p | awk "{printf \"%.1f\", \$1 / 1000}"
  }
  echo "second copy, start to exit: $(median_ms "$PROG") ms (/bin/true: $(median_ms /bin/true) ms)"
  kill "$pid"; wait "$pid" || true
'
