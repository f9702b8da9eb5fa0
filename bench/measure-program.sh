#!/usr/bin/env bash
# Start-up time, resident memory and idle CPU of the built program beside the floor window.
#
# Usage: bench/measure-program.sh [build-dir]   (inside an X session, e.g. scripts/with-x11)
# Environment: RUNS (start-ups per program, default 5), IDLE_SECONDS (default 30).
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${RUNS:-5}
idle_seconds=${IDLE_SECONDS:-30}
program="$build/bin/tamblor"
floor="$build/bench/floor_window"

if [[ -z ${DISPLAY:-} ]]; then
  echo "measure-program: needs an X display; run it through scripts/with-x11" >&2
  exit 1
fi
for binary in "$program" "$floor"; do
  [[ -x $binary ]] || { echo "measure-program: $binary is not built" >&2; exit 1; }
done

scratch=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Starts a program from its own folder with settings and runtime folders of its
# own; sets pid, window and startup_ms (launch until its window is mapped).
launch() {
  local binary=$1 home
  shift
  home=$(mktemp -d "$scratch/home.XXXX")
  mkdir -p "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  local start
  start=$(now_ms)
  (cd "$(dirname "$binary")" && XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime \
     QT_QPA_PLATFORM=xcb exec "$binary" "$@" >/dev/null 2>&1) &
  pid=$!
  window=
  # xdotool's own --sync polls twice a second, too coarse for a start-up.
  for _ in $(seq 1000); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [[ -n $window ]] && break
    sleep 0.01
  done
  [[ -n $window ]] || { echo "measure-program: no window from $binary" >&2; exit 1; }
  startup_ms=$(( $(now_ms) - start ))
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

# utime + stime in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Time on a CPU in nanoseconds, all threads: finer than the ticks when the
# share is small.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d", sum }'; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Start-ups alternate between the two programs, so that a busy moment of the
# machine falls on both alike.
declare -A startups rss
for ((run = 1; run <= runs; run++)); do
  for name in program floor; do
    binary=$program; [[ $name == floor ]] && binary=$floor
    launch "$binary"
    startups[$name]+="$startup_ms "
    sleep 1   # let it finish its first paints before its memory is read
    rss[$name]+="$(rss_kb) "
    stop
  done
done

# Idle: a game on the board (F2), then nothing but the window's own timers.
# The ticking floor reads the pointer every 300 ms as the program's timer
# must: the least that an idle tick can cost.
declare -A idle idle_fine changed
for name in program floor ticking; do
  case $name in
    program) launch "$program" ;;
    floor) launch "$floor" ;;
    ticking) launch "$floor" --ticking ;;
  esac
  sleep 1
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  before=$(import -window "$window" rgb:- 2>/dev/null | md5sum)
  xdotool key --clearmodifiers F2
  sleep 2
  after=$(import -window "$window" rgb:- 2>/dev/null | md5sum)
  changed[$name]=$([[ $before != "$after" ]] && echo yes || echo no)
  ticks=$(cpu_ticks)
  ns=$(cpu_ns)
  sleep "$idle_seconds"
  ticks=$(( $(cpu_ticks) - ticks ))
  ns=$(( $(cpu_ns) - ns ))
  idle[$name]=$(awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }')
  idle_fine[$name]=$(awk -v n="$ns" -v s="$idle_seconds" 'BEGIN { printf "%.3f", 100 * n / 1e9 / s }')
  stop
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
program_startup=$(tr ' ' '\n' <<<"${startups[program]}" | grep . | median)
floor_startup=$(tr ' ' '\n' <<<"${startups[floor]}" | grep . | median)
program_rss=$(tr ' ' '\n' <<<"${rss[program]}" | grep . | median)
floor_rss=$(tr ' ' '\n' <<<"${rss[floor]}" | grep . | median)

echo "Start-ups: tamblor ${startups[program]}ms; floor ${startups[floor]}ms"
echo "VmRSS: tamblor ${rss[program]}kB; floor ${rss[floor]}kB"
echo "F2 changed the window: tamblor ${changed[program]}, floor ${changed[floor]}, ticking floor ${changed[ticking]}"
echo
echo "| measure | tamblor | floor | ratio |"
echo "|---|---|---|---|"
echo "| start-up to mapped window, median of $runs (ms) | $program_startup | $floor_startup | $(ratio "$program_startup" "$floor_startup") |"
echo "| resident memory after start, median of $runs (MiB) | $(awk -v k="$program_rss" 'BEGIN { printf "%.1f", k / 1024 }') | $(awk -v k="$floor_rss" 'BEGIN { printf "%.1f", k / 1024 }') | $(ratio "$program_rss" "$floor_rss") |"
echo "| idle CPU over ${idle_seconds} s after F2, utime+stime (% of one core) | ${idle[program]} | ${idle[floor]} | $(ratio "${idle[program]}" "${idle[floor]}") |"
echo "| idle CPU over ${idle_seconds} s after F2, schedstat (% of one core) | ${idle_fine[program]} | ${idle_fine[floor]} | $(ratio "${idle_fine[program]}" "${idle_fine[floor]}") |"
echo "| the same, floor reading the pointer every 300 ms (% of one core) | ${idle_fine[program]} | ${idle_fine[ticking]} | $(ratio "${idle_fine[program]}" "${idle_fine[ticking]}") |"
