#!/usr/bin/env bash
# Start-up time, resident memory and idle CPU of the built program beside the floor window.
#
# Usage: bench/measure-program.sh [build-dir]   (inside an X session, e.g. scripts/with-x11)
# Environment: RUNS (start-ups per program, default 15), IDLE_SECONDS (default 120).
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${RUNS:-15}
idle_seconds=${IDLE_SECONDS:-120}
program="$build/bin/tamblor"
floor="$build/bench/floor_window"
clock="$build/bench/startup_clock"

if [[ -z ${DISPLAY:-} ]]; then
  echo "measure-program: needs an X display; run it through scripts/with-x11" >&2
  exit 1
fi
for binary in "$program" "$floor" "$clock"; do
  [[ -x $binary ]] || { echo "measure-program: $binary is not built" >&2; exit 1; }
done
# The X server of this display, whose time on a CPU is charged to each subject:
# the process that listens on the display's socket.
display_number=${DISPLAY#*:}
display_number=${display_number%%.*}
xserver=$(ss -xlp | awk -v socket="/tmp/.X11-unix/X$display_number" '$5 == socket || $5 == "@" socket' |
            grep -o 'pid=[0-9]*' | head -n1 | cut -d= -f2 || true)
[[ -n $xserver ]] || {
  echo "measure-program: the X server of $DISPLAY was not found" >&2
  exit 1
}

scratch=$(mktemp -d)
pid=
clock_pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  [[ -n $clock_pid ]] && wait "$clock_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# Starts a program from its own folder with settings and runtime folders of
# its own, through startup_clock; sets pid, window, startup_ms (launch until
# the X server mapped its window) and startup_cpu (CPU time spent by then).
launch() {
  local binary=$1 home
  shift
  home=$(mktemp -d "$scratch/home.XXXX")
  mkdir -p "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  exec {clock_out}< <(cd "$(dirname "$binary")" && XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime \
                        QT_QPA_PLATFORM=xcb exec "$clock" "$binary" "$@" 2>/dev/null)
  clock_pid=$!
  read -r startup_ms pid startup_cpu <&"$clock_out" || { echo "measure-program: no window from $binary" >&2; exit 1; }
  exec {clock_out}<&-
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$clock_pid" 2>/dev/null || true
  pid= clock_pid=
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

# Time on a CPU in nanoseconds, all threads of a process: fine enough for a
# share far below the clock tick.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d", sum }'; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
share() { awk -v n="$1" -v s="$idle_seconds" 'BEGIN { printf "%.3f", 100 * n / 1e9 / s }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# Start-ups alternate between the two programs, so that a busy moment of the
# machine falls on both alike.
declare -A startups startup_cpus rss
for ((run = 1; run <= runs; run++)); do
  for name in program floor; do
    binary=$program; [[ $name == floor ]] && binary=$floor
    launch "$binary"
    startups[$name]+="$startup_ms "
    startup_cpus[$name]+="$startup_cpu "
    sleep 1   # let it finish its first paints before its memory is read
    rss[$name]+="$(rss_kb) "
    stop
  done
done

# CPU of the subject and of the X server over idle_seconds; sets own_ns and x_ns.
measure_idle() {
  local own x
  own=$(cpu_ns "$pid"); x=$(cpu_ns "$xserver")
  sleep "$idle_seconds"
  own_ns=$(( $(cpu_ns "$pid") - own )); x_ns=$(( $(cpu_ns "$xserver") - x ))
}

# Idle: a game on the board (F2), then nothing but the window's own timers;
# for the program also hidden at its edge (Esc). The ticking floor reads the
# pointer every 300 ms as the program's timer must. The X server's share is
# counted beyond what it takes with no client at all.
declare -A idle idle_x changed
x=$(cpu_ns "$xserver"); sleep "$idle_seconds"; x_alone=$(( $(cpu_ns "$xserver") - x ))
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
  measure_idle
  idle[$name]=$own_ns; idle_x[$name]=$(( x_ns - x_alone ))
  if [[ $name == program ]]; then
    xdotool key --clearmodifiers Escape
    sleep 2
    changed[hidden]=$(xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && echo no || echo yes)
    measure_idle
    idle[hidden]=$own_ns; idle_x[hidden]=$(( x_ns - x_alone ))
  fi
  stop
done

list() { tr ' ' '\n' <<<"$1" | grep .; }
program_startup=$(list "${startups[program]}" | median)
floor_startup=$(list "${startups[floor]}" | median)
program_cpu=$(list "${startup_cpus[program]}" | median)
floor_cpu=$(list "${startup_cpus[floor]}" | median)
program_rss=$(list "${rss[program]}" | median)
floor_rss=$(list "${rss[floor]}" | median)

echo "Start-ups (ms): tamblor ${startups[program]}"
echo "                floor   ${startups[floor]}"
echo "CPU by the map (ms): tamblor ${startup_cpus[program]}"
echo "                     floor   ${startup_cpus[floor]}"
echo "VmRSS (kB): tamblor ${rss[program]}; floor ${rss[floor]}"
echo "F2 changed the window: tamblor ${changed[program]}, floor ${changed[floor]}, ticking floor ${changed[ticking]}; Esc hid tamblor: ${changed[hidden]}"
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| measure | tamblor | floor | ratio or difference |"
echo "|---|---|---|---|"
echo "| start-up to the window's MapNotify, median of $runs (ms) | $program_startup | $floor_startup | $(ratio "$program_startup" "$floor_startup") |"
echo "| CPU time spent by then, median of $runs (ms) | $program_cpu | $floor_cpu | $(ratio "$program_cpu" "$floor_cpu") |"
echo "| resident memory 1 s after the map, median of $runs (MiB) | $(mib "$program_rss") | $(mib "$floor_rss") | +$(mib $((program_rss - floor_rss))) |"
echo "| idle CPU over ${idle_seconds} s, game on the board (% of one core) | $(share "${idle[program]}") | $(share "${idle[floor]}") | |"
echo "| the same, hidden at the edge (% of one core) | $(share "${idle[hidden]}") | | |"
echo "| the same, beside the floor reading the pointer every 300 ms | $(share "${idle[program]}") | $(share "${idle[ticking]}") | $(ratio "${idle[program]}" "${idle[ticking]}") |"
echo "| X server's idle CPU beyond its own, game on the board (% of one core) | $(share "${idle_x[program]}") | $(share "${idle_x[floor]}") | |"
echo "| the same, hidden at the edge | $(share "${idle_x[hidden]}") | | |"
echo "| the same, beside the ticking floor | $(share "${idle_x[program]}") | $(share "${idle_x[ticking]}") | |"
