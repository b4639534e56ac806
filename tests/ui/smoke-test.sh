#!/usr/bin/env bash
# Starts the real program on a virtual X display and waits for its window.
# Exits 77 (skipped) where Xvfb or xwininfo is not installed.
# Usage: smoke-test.sh PROGRAM FOLDER
set -u
program="$1"
folder="$2"
if ! command -v xwininfo >/dev/null; then
  echo "skipped: xwininfo is not installed"
  exit 77
fi

exec bash "$(dirname "$0")/under-xvfb.sh" bash -c '
  "$1" "$2" &
  pid=$!
  for _ in $(seq 300); do
    if xwininfo -root -tree | grep -q "\"Torvel Translator\": (\"TorvelTranslator\""; then
      xwininfo -root -tree | grep "\"Torvel Translator\""
      kill "$pid"
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended"; exit 1; }
    sleep 0.1
  done
  echo "FAIL: no window named Torvel Translator"
  kill "$pid"
  exit 1
' smoke "$program" "$folder"
