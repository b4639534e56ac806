#!/usr/bin/env bash
# Runs each fuzz target of a fuzz build folder for a bounded time, all at
# once, on a temporary copy of its seeds in fuzz/corpus/<target>/, so the
# inputs it finds never land in the repository. Fails when any target finds a
# crash, a leak or a failed check; the input that did it is kept in
# BUILD/fuzz-crashes/<target>/.
# Usage: run-fuzzers.sh BUILD_FOLDER [SECONDS]   (60 seconds by default)
set -u
cd "$(dirname "$0")/.."
build="$1"
seconds="${2:-60}"
# Each input's temporary folder is made and saved into (with fsync) in here:
# in memory where the machine offers a tmpfs, that is several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  work="$(mktemp -d -p /dev/shm)"
else
  work="$(mktemp -d)"
fi
trap 'rm -rf "$work"' EXIT

pids=()
targets=()
for seeds in fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  crashes="$build/fuzz-crashes/$target"
  mkdir -p "$work/$target" "$crashes"
  cp "$seeds"* "$work/$target/"
  TMPDIR="$work" "$build/fuzz/$target" "$work/$target" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$crashes/" -print_final_stats=1 >"$work/$target.log" 2>&1 &
  pids+=($!)
  targets+=("$target")
done

failures=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -E '^stat::number_of_executed_units' "$work/${targets[$i]}.log" | awk '{print $2}') runs, no fault"
  else
    echo "FAIL: ${targets[$i]} found a fault (input kept in $build/fuzz-crashes/${targets[$i]}/):"
    tail -n 60 "$work/${targets[$i]}.log"
    failures=$((failures + 1))
  fi
done
exit "$failures"
