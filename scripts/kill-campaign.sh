#!/usr/bin/env bash
# Kills saves and journal writes with SIGKILL at random moments, as a crash or
# a power cut would, and checks after each kill that nothing was lost: the
# language file holds either its old bytes or the whole new ones, the backup
# is the original file, and no temporary file of a save is left behind. Not
# part of the tests (it takes minutes); run it after a change to saving.
#
# Usage: scripts/kill-campaign.sh [CLI_KILLS [WINDOW_KILLS [JOURNAL_KILLS]]]
#        (defaults 20, 15 and 10; ENTRIES=1000000 sets the size)
# Needs the release build in build/, python3, Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

cli_kills="${1:-20}"
window_kills="${2:-15}"
journal_kills="${3:-10}"
entries="${ENTRIES:-1000000}"
torvel="$root/build/src/cli/torvel"
window="$root/build/src/app/TorvelTranslator"
probe="$root/build/tests/support/journal_probe"
for tool in "$torvel" "$window"; do
  [ -x "$tool" ] || { echo "no $tool: build first (cmake --build build)" >&2; exit 2; }
done
for tool in python3 Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# English.txt and French.txt of ENTRIES entries; English texts repeat every
# thousand entries, and every third French text is empty, so a fill has
# many rows to fill. French.txt has LF line ends and a header of its own, so
# a whole save is told from the old file by its bytes.
python3 - "$work/source" "$entries" <<'PY'
import os, sys
folder, n = sys.argv[1], int(sys.argv[2])
os.makedirs(folder)
with open(os.path.join(folder, "English.txt"), "wb") as en, \
     open(os.path.join(folder, "French.txt"), "wb") as fr:
    en.write(b"English\r\n\r\n")
    fr.write(b"French\n\n")
    for i in range(n):
        ident = b"MSG_%d_LABEL" % (i * 7919 % 1000003)
        en.write(b"%s The quick brown fox number %d jumps\r\n" % (ident, i % 1000))
        text = b"" if i % 3 == 0 else b"Le renard brun num\xc3\xa9ro %d saute" % (i % 1000)
        fr.write(b"%s %s\n" % (ident, text))
PY

failures=0
fail() { echo "LOST: $*"; failures=$((failures + 1)); }

# After a kill: French.txt is the old file or the whole new one, the backup
# (when there is one) is the old file, and nothing else is in the folder.
check_folder() {
  local folder="$1" label="$2" old_sum new_sum now
  old_sum="$(sha1sum < "$work/source/French.txt")"
  new_sum="$(sha1sum < "$work/expected/French.txt")"
  now="$(sha1sum < "$folder/French.txt")"
  if [ "$now" = "$old_sum" ]; then outcome=old
  elif [ "$now" = "$new_sum" ]; then outcome=new
  else fail "$label: French.txt is neither the old nor the new file"; outcome=bad
  fi
  if [ -e "$folder/French.~txt" ] && [ "$(sha1sum < "$folder/French.~txt")" != "$old_sum" ]; then
    fail "$label: French.~txt is not the original file"
  fi
  local extra
  extra="$(cd "$folder" && ls -A | grep -vxE 'English.txt|French.txt|French.~txt|config|state' || true)"
  [ -z "$extra" ] || fail "$label: left behind: $(echo "$extra" | tr '\n' ' ')"
}

# What a finished save writes: one normalize of a copy.
mkdir "$work/expected"
cp "$work/source/English.txt" "$work/source/French.txt" "$work/expected/"
"$torvel" -C "$work/expected" normalize French >/dev/null 2>&1 || true
# A whole normalize of a fresh copy, timed: the kills fall within 1.2 times it.
mkdir "$work/timed"
cp "$work/source/English.txt" "$work/source/French.txt" "$work/timed/"
start=$(date +%s%N)
"$torvel" -C "$work/timed" normalize French >/dev/null 2>&1 || true
took_ms=$(( ($(date +%s%N) - start) / 1000000 ))
rm -rf "$work/timed"

echo "== torvel normalize killed $cli_kills times (a whole run takes $took_ms ms)"
declare -A seen=()
for i in $(seq "$cli_kills"); do
  folder="$work/cli-$i"
  mkdir "$folder"
  cp "$work/source/English.txt" "$work/source/French.txt" "$folder/"
  delay_ms=$(( (RANDOM * 32768 + RANDOM) % (took_ms * 6 / 5 + 1) ))
  "$torvel" -C "$folder" normalize French >/dev/null 2>&1 &
  pid=$!
  sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  check_folder "$folder" "normalize killed after $delay_ms ms"
  seen[$outcome]=$(( ${seen[$outcome]:-0} + 1 ))
  rm -rf "$folder"
done
echo "   old file kept: ${seen[old]:-0}, new file whole: ${seen[new]:-0}, lost: ${seen[bad]:-0}"

# The window: French chosen, one translation typed, Ctrl+S, and a kill at a
# random moment of the save that follows.
run_window() {  # FOLDER SCRIPT
  XDG_CONFIG_HOME="$1/config" XDG_STATE_HOME="$1/state" \
    bash "$root/tests/ui/under-xvfb.sh" bash -c "$2" campaign "$window" "$1"
}
# Starts the window on the folder, chooses French and waits until the load is
# over: until the process has used no processor time for a second.
start_window='
  "$1" "$2" >/dev/null 2>&1 &
  pid=$!
  settle() {
    local last="" now quiet=0
    while [ "$quiet" -lt 5 ]; do
      now="$(awk "{print \$14 + \$15}" "/proc/$pid/stat" 2>/dev/null)" || exit 3
      if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
      last="$now"
      sleep 0.2
    done
  }
  for _ in $(seq 600); do
    win="$(xdotool search --name "^Torvel Translator" 2>/dev/null | head -n1)"
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { kill -KILL "$pid"; exit 3; }
  settle
  xdotool windowfocus "$win" 2>/dev/null
  xdotool key --delay 150 alt+l Down Return
  settle
'
window_script="$start_window"'
  xdotool key --delay 100 ctrl+j F2
  xdotool type --delay 50 "renard"
  xdotool key --delay 100 Return
  sleep 0.3
  xdotool key ctrl+s
  sleep "$DELAY"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  exit 0
'
echo "== the window killed $window_kills times during Ctrl+S"
seen=()
for i in $(seq "$window_kills"); do
  folder="$work/window-$i"
  mkdir -p "$folder/config" "$folder/state"
  cp "$work/source/English.txt" "$work/source/French.txt" "$folder/"
  export DELAY="0.$(printf '%03d' $(( RANDOM % 1000 )))"
  if ! run_window "$folder" "$window_script"; then
    fail "window run $i did not start"
    continue
  fi
  # A save that finished writes the typed text too; only the first French
  # lines differ from the expected file, so compare without them.
  now="$(sha1sum < "$folder/French.txt")"
  if [ "$now" = "$(sha1sum < "$work/source/French.txt")" ]; then outcome=old
  elif head -c 200 "$folder/French.txt" | grep -q 'Generated' &&
       [ "$(wc -l < "$folder/French.txt")" -eq $((entries + 2)) ] &&
       tail -c 2 "$folder/French.txt" | od -An -c | grep -q '\\r  *\\n'; then outcome=new
  else fail "window killed after ${DELAY}s: French.txt is neither the old nor a whole new file"; outcome=bad
  fi
  if [ -e "$folder/French.~txt" ] && [ "$(sha1sum < "$folder/French.~txt")" != "$(sha1sum < "$work/source/French.txt")" ]; then
    fail "window killed after ${DELAY}s: French.~txt is not the original file"
  fi
  extra="$(cd "$folder" && ls -A | grep -vxE 'English.txt|French.txt|French.~txt|config|state' || true)"
  [ -z "$extra" ] || fail "window killed after ${DELAY}s: left behind: $(echo "$extra" | tr '\n' ' ')"
  seen[$outcome]=$(( ${seen[$outcome]:-0} + 1 ))
  rm -rf "$folder"
done
echo "   old file kept: ${seen[old]:-0}, new file whole: ${seen[new]:-0}, lost: ${seen[bad]:-0}"

# The journal: Fill from Identical English Texts edits a third of the rows;
# the journal is written two seconds later, and the kill falls around then.
journal_script="$start_window"'
  # Edit > Fill from Identical English Texts; the journal is written two
  # seconds after the fill is over.
  xdotool key --delay 200 alt+e i
  settle
  sleep "$DELAY"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  exit 0
'
if [ -x "$probe" ]; then
  echo "== the window killed $journal_kills times around its journal write"
  whole=0; none=0
  for i in $(seq "$journal_kills"); do
    folder="$work/journal-$i"
    mkdir -p "$folder/config" "$folder/state"
    cp "$work/source/English.txt" "$work/source/French.txt" "$folder/"
    export DELAY="$(( RANDOM % 2 )).$(printf '%03d' $(( RANDOM % 1000 )))"
    run_window "$folder" "$journal_script" || { fail "journal run $i did not start"; continue; }
    journals=("$folder"/state/torvel/recovery/*)
    if [ ! -e "${journals[0]}" ]; then none=$((none + 1))
    else
      for journal in "${journals[@]}"; do
        if "$probe" "$journal" >/dev/null; then whole=$((whole + 1))
        else fail "journal killed after ${DELAY}s: $(basename "$journal") is not a whole journal"
        fi
      done
    fi
    [ "$(sha1sum < "$folder/French.txt")" = "$(sha1sum < "$work/source/French.txt")" ] ||
      fail "journal run $i changed French.txt"
    rm -rf "$folder"
  done
  echo "   no journal yet: $none, whole journals: $whole"
else
  echo "== journal kills skipped: no $probe"
fi

echo "$failures losses"
[ "$failures" -eq 0 ]
