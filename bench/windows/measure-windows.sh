#!/usr/bin/env bash
# Measures the Windows program under Wine in a private Xvfb (bench/README.md):
# the size of tamblor.exe; start to the window shown, beside the bare window of
# the same layout; and the idle CPU of the program and of wineserver over
# IDLE_SECONDS with a game on the board.
# Usage: bench/windows/measure-windows.sh <Windows build folder>
set -euo pipefail
build=$(realpath "${1:?usage: $0 <Windows build folder>}")
runs=${RUNS:-10}
idle_seconds=${IDLE_SECONDS:-120}
here=$(dirname "$(realpath "$0")")

if [[ -z ${TAMBLOR_BENCH_IN_X:-} ]]; then
  TAMBLOR_BENCH_IN_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

folder=$(mktemp -d "${TMPDIR:-/tmp}/tamblor-bench-XXXXXX")
export WINEPREFIX="$folder/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT
cp "$build"/tamblor.exe "$build"/scores.dat "$build"/readme.htm "$build"/bench/bare_window.exe "$folder"/
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
# A wineserver that stays up between runs; each run opens the virtual desktop
# afresh, which closes again with the last program on it.
wineserver -p 2>/dev/null || true

echo "tamblor.exe: $(stat -c %s "$build/tamblor.exe") bytes; bare_window.exe: $(stat -c %s "$build/bench/bare_window.exe") bytes"

# Milliseconds from the start of wine to the named window's X window; the
# program is then ended by its process id.
start_time() {
  local exe=$1 name=$2 start end pid
  start=$(date +%s%N)
  cd "$folder"
  wine "$exe" >/dev/null 2>&1 &
  pid=$!
  cd - >/dev/null
  until xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  while xdotool search --name 'Wine desktop' >/dev/null 2>&1; do sleep 0.05; done
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

program=() bare=()
((runs > 0)) || { echo "RUNS must be at least 1" >&2; exit 2; }
for ((i = 0; i < runs; ++i)); do
  bare+=("$(start_time bare_window.exe Bare)")
  program+=("$(start_time tamblor.exe Tamblor)")
done
program_median=$(printf '%s\n' "${program[@]}" | median)
bare_median=$(printf '%s\n' "${bare[@]}" | median)
echo "start to window shown, median of $runs: tamblor.exe ${program_median} ms, bare window ${bare_median} ms," \
     "ratio $(awk -v a="$program_median" -v b="$bare_median" 'BEGIN {printf "%.3f", a / b}')"

# Idle: a game on the board, the window shown, nothing touched. IDLE_FLOOR=1
# measures the bare window instead, for what Wine's own processes cost.
idle_exe=tamblor.exe idle_name=Tamblor
[[ -n ${IDLE_FLOOR:-} ]] && idle_exe=bare_window.exe idle_name=Bare
cd "$folder"
wine "$idle_exe" >/dev/null 2>&1 &
program_pid=$!
cd - >/dev/null
until xdotool search --onlyvisible --name "^$idle_name\$" >/dev/null 2>&1; do sleep 0.05; done
# A click on the caption gives the window the keyboard; then a deal, and time to settle.
xdotool search --name 'Wine desktop' | head -1 | xargs xdotool windowfocus
xdotool mousemove 818 158 click 1 key F2 mousemove 400 400
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# This prefix's wineserver: the one started with this WINEPREFIX.
server_pid=
for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
  tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && server_pid=$pid
done
hz=$(getconf CLK_TCK)
p0=$(ticks "$program_pid") s0=$(ticks "$server_pid")
sleep "$idle_seconds"
p1=$(ticks "$program_pid") s1=$(ticks "$server_pid")
awk -v exe="$idle_exe" -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$idle_seconds" 'BEGIN {
  printf "idle over %d s with a game on the board: %s %.3f %% CPU, wineserver %.3f %% CPU\n",
         t, exe, 100 * p / hz / t, 100 * s / hz / t }'
