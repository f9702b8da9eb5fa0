#!/usr/bin/env bash
# How fast the docked program answers Esc, the screen edge and a click, timed on
# the screen under each desktop, and the slides' pace under the same desktops.
#
# Usage: bench/measure-responsiveness.sh [build-dir] [desktop...]
#   desktops: any of scripts/with-desktop's X11 ones; default openbox mutter
# Environment: RUNS (runs per desktop, default 20), SPEED (the program's
# animation speed 1 to 5, default 3 as a new player has it), PACE (0 skips
# bench_animation_pace's slides).
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")
runs=${RUNS:-20}
speed=${SPEED:-3}
pace=${PACE:-1}

# Inside one desktop: the program from the build in a home of its own, docked
# at the right edge with a game dealt, then the probe.
inside_desktop() {
  local build=$1 desktop=$2 home pid window rc=0
  home=$(mktemp -d)
  mkdir -p "$home/config/Quennick Software" "$home/runtime"
  chmod 700 "$home/runtime"
  printf '[General]\nOrient=0\nSize=2\nSpeed=%s\n' "$speed" >"$home/config/Quennick Software/Tamblor.conf"
  (cd "$build/bin" && XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime \
     QT_QPA_PLATFORM=xcb exec ./tamblor) & pid=$!
  trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf '$home'" RETURN
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Tamblor$' 2>/dev/null | head -n1 || true)
    [[ -n $window ]] && break
    sleep 0.1
  done
  if [[ -z $window ]]; then
    echo "measure-responsiveness: no window from the program under $desktop" >&2
    return 1
  fi
  sleep 1 # docked at the edge once the manager has framed it
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers F2
  sleep 1
  "$build/bench/responsiveness_probe" "$window" "$runs" "$desktop" || rc=$?
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  if (( pace )); then
    echo
    echo "The slides' pace under $desktop:"
    XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime \
      "$build/bench/bench_animation_pace" --benchmark_filter=Slide || rc=$?
  fi
  return $rc
}

if [[ ${1:-} == --inside ]]; then
  shift
  inside_desktop "$@"
  exit
fi

build=$(realpath "${1:-build}")
shift || true
desktops=("$@")
(( ${#desktops[@]} )) || desktops=(openbox mutter)
for binary in "$build/bin/tamblor" "$build/bench/responsiveness_probe" "$build/bench/bench_animation_pace"; do
  [[ -x $binary ]] || { echo "measure-responsiveness: $binary is not built" >&2; exit 1; }
done

rc=0
for desktop in "${desktops[@]}"; do
  echo "== $desktop: $runs runs at speed $speed, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  "$here/../scripts/with-desktop" "$desktop" "$here/measure-responsiveness.sh" --inside "$build" "$desktop" || rc=1
  echo
done
exit $rc
