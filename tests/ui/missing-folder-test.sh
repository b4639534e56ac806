#!/usr/bin/env bash
# TorvelTranslator given a folder that does not exist: a message on standard
# error and exit status 2, before any window.
# Usage: missing-folder-test.sh PROGRAM
set -u
program="$1"
stderr="$(mktemp)"
trap 'rm -f "$stderr"' EXIT

"$program" /nonexistent/torvel-folder 2>"$stderr"
status=$?
if [ "$status" -ne 2 ]; then
  echo "FAIL: exit status $status, expected 2"
  exit 1
fi
if ! grep -q '/nonexistent/torvel-folder' "$stderr"; then
  echo "FAIL: standard error does not name the folder:"
  cat "$stderr"
  exit 1
fi
echo "ok: $(cat "$stderr")"
