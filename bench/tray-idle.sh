#!/usr/bin/env bash
# Start-up and idle cost of the tray program under the project's headless desktop
# (tests/support/desktop-session, trayer).
# Start-up: from execve to the main thread's first wait of 50 ms or more in poll (the event loop
# idle for the first time), read from an strace -ttt -T log (strace slows start-up a little).
# Idle: utime + stime from /proc/PID/stat over 60 s (IDLE_SECONDS) with the window hidden, in a
# second run without strace, after 10 s to settle. Then a second copy's start to exit (it finds the
# lock and leaves), beside /bin/true.
# With --sources: the idle alone (after 40 s to settle), CPU and wake-ups (voluntary context
# switches of all the program's threads: a thread that waited and was woken) per minute, once
# without calendars and once with EventSources set to a file, an address (served on 127.0.0.1 by
# python3) and eds: (Evolution Data Server, started by the session's bus).
# Usage: bench/tray-idle.sh [--sources] [PROGRAM]   (default build/bin/pellucarion-diri)
set -euo pipefail
cd "$(dirname "$0")/.."
sources=0
[ "${1:-}" = --sources ] && { sources=1; shift; }
prog=$(realpath "${1:-build/bin/pellucarion-diri}")
[ -x "$prog" ] || { echo "tray-idle.sh: $prog is missing" >&2; exit 1; }
export PROG=$prog IDLE_SECONDS=${IDLE_SECONDS:-60}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
if [ "$sources" = 1 ]; then
  export BENCH=$PWD/bench
  exec bash tests/support/desktop-session --fresh-home -- bash -c '
  set -u
  # idle LABEL: the program started, 40 s to settle (the thread pool lets the threads of the first
  # reading go after 30 s), then CPU and wake-ups over IDLE_SECONDS, and the wake-ups by thread.
  idle() {
    "$PROG" & pid=$!
    sleep 40
    tick=$(getconf CLK_TCK)
    cpu() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    # Voluntary switches thread by thread ("TID COUNT"): a thread that ends meanwhile counts what
    # it had done up to the first reading only (its end is one more wake-up).
    switches() { for t in /proc/$pid/task/*; do awk -v t=${t##*/} -v c="$(tr " " _ <$t/comm)" "/^voluntary_ctxt_switches/ {s += \$2} END {print t, s, c}" $t/status; done 2>/dev/null; }
    a=$(cpu); switches >"$DSESSION_DIR/before"; sleep "$IDLE_SECONDS"; b=$(cpu); switches >"$DSESSION_DIR/after"
    n=$(awk "NR == FNR {was[\$1] = \$2; next} {n += \$2 - was[\$1]; delete was[\$1]} END {for (t in was) n++; print n}" \
      "$DSESSION_DIR/before" "$DSESSION_DIR/after")
    printf "%-40s CPU %4d ms over %d s, %6.1f wake-ups a minute, threads %d then %d\n" "$1:" $(( (b - a) * 1000 / tick )) \
      "$IDLE_SECONDS" "$(awk -v n=$n -v s=$IDLE_SECONDS "BEGIN {print n * 60 / s}")" \
      "$(wc -l <"$DSESSION_DIR/before")" "$(wc -l <"$DSESSION_DIR/after")"
    awk "NR == FNR {was[\$1] = \$2; next} \$2 > was[\$1] {printf \"  %s %d\", \$3, \$2 - was[\$1]} END {print \"\"}" \
      "$DSESSION_DIR/before" "$DSESSION_DIR/after"
    kill "$pid"; wait "$pid" || true
  }
  idle "idle, no event sources"
  T=$DSESSION_DIR/bench
  mkdir -p "$T/www" "$XDG_DATA_HOME/evolution/calendar/system"
  cal() { printf "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:%sT090000Z\r\nDURATION:PT1H\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n" "$1" "$(date +%Y%m%d)" "$2"; }
  cal file "From a file" >"$T/file.ics"
  cal www "From an address" >"$T/www/cal.ics"
  cal eds "From the desktop" >"$XDG_DATA_HOME/evolution/calendar/system/calendar.ics"
  python3 -u -m http.server --bind 127.0.0.1 --directory "$T/www" 0 >"$T/http.log" 2>&1 & web=$!
  for i in $(seq 100); do port=$(grep -o "port [0-9]*" "$T/http.log" | cut -d" " -f2); [ -n "$port" ] && break; sleep 0.1; done
  CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
  mkdir -p "$(dirname "$CONF")"
  printf "[General]\nWallpaperCommand=true %%f\nEventSources=%s, http://127.0.0.1:%s/cal.ics, eds:\nAgenda=titles\n" "$T/file.ics" "$port" >"$CONF"
  idle "idle, a file, an address and eds:"
  grep -c "GET /cal.ics" "$T/http.log" | sed "s/^/fetches of the address: /"
  pgrep -f evolution-calendar-factory >/dev/null && echo "evolution-calendar-factory ran" || echo "evolution-calendar-factory did not run"
  kill "$web"
'
fi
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
