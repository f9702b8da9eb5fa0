#!/usr/bin/env bash
# Runs every benchmark of a build, then the animation pace once more beside two busy processes.
#
# Usage: bench/run-benchmarks.sh [build-dir]   (inside an X session, e.g. scripts/with-x11)
set -euo pipefail

build=${1:-build}
for benchmark in "$build"/bench/bench_*; do
  if [[ -f $benchmark && -x $benchmark ]]; then "$benchmark"; fi
done

# Two processes that never sleep: on a machine of two cores the animations
# then share every core with one of them.
busy=()
trap '[[ ${#busy[@]} -gt 0 ]] && kill "${busy[@]}" 2>/dev/null; true' EXIT
for _ in 1 2; do
  sh -c 'while :; do :; done' &
  busy+=($!)
done
echo
echo "The animation pace again, beside two busy processes:"
"$build/bench/bench_animation_pace"
