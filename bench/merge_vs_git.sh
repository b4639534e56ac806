#!/usr/bin/env bash
# Times `torvel merge-file` on three 1,000,000-entry versions of a language
# file (each side changes one entry in a hundred, deletes one in ten
# thousand and adds a thousand at the end) against `torvel normalize` of one
# of them (the merge is held to at most twice that) and against
# `git merge-file` on the same files, which merges by lines and knows
# nothing of identifiers. Prints the median wall time and peak memory of
# five runs of each. Not part of the tests: needs GNU time
# (apt-get install time). The files are those build/bench/merge_bench
# writes; it is run first when they are missing.
#
# Usage: bench/merge_vs_git.sh [PATH_TO_TORVEL [PATH_TO_MERGE_BENCH]]
set -euo pipefail
cd "$(dirname "$0")/.."

torvel="$(realpath "${1:-build/src/cli/torvel}")"
bench="$(realpath "${2:-build/bench/merge_bench}")"
runs=5
[ -x /usr/bin/time ] || { echo "missing GNU time (apt-get install time)" >&2; exit 2; }
[ -x "$torvel" ] || { echo "no torvel at $torvel; build it first" >&2; exit 2; }

files="${TMPDIR:-/tmp}/torvel-merge-bench-1000000"
if [ ! -f "$files/theirs.txt" ]; then
  [ -x "$bench" ] || { echo "no merge_bench at $bench; build it first" >&2; exit 2; }
  "$bench" --benchmark_filter=mergeInMemory >/dev/null
fi

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$files/English.txt" "$files/base.txt" "$files/theirs.txt" "$dir/"

# measure NAME PREPARE COMMAND...: PREPARE runs untimed before each run.
measure() {
  local name="$1" prepare="$2"
  shift 2
  local times=() memory=() status
  for _ in $(seq "$runs"); do
    (cd "$dir" && eval "$prepare")
    status=0
    (cd "$dir" && /usr/bin/time -f "%e %M" -o "$dir/time" "$@" >/dev/null 2>"$dir/err") || status=$?
    read -r seconds kilobytes < <(tail -n 1 "$dir/time")
    times+=("$seconds")
    memory+=("$kilobytes")
  done
  local median_time median_memory
  median_time="$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")"
  median_memory="$(printf '%s\n' "${memory[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")"
  printf '%-28s %6.2f s  %6d MB  (exit status %d)\n' "$name" "$median_time" "$((median_memory / 1024))" "$status"
  echo "$median_time" >"$dir/$name.seconds"
}

measure "torvel merge-file" "cp $files/ours.txt ours.txt" \
  "$torvel" merge-file base.txt ours.txt theirs.txt French.txt
measure "torvel normalize" "cp $files/ours.txt French.txt; rm -f French.~txt .French.record" \
  "$torvel" normalize French
measure "git merge-file" "cp $files/ours.txt ours.txt" \
  git merge-file ours.txt base.txt theirs.txt

merge="$(cat "$dir/torvel merge-file.seconds")"
normalize="$(cat "$dir/torvel normalize.seconds")"
awk -v m="$merge" -v n="$normalize" 'BEGIN { printf "merge-file / normalize: %.2f (goal: at most 2)\n", m / n }'
