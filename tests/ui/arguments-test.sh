#!/usr/bin/env bash
# TorvelTranslator given arguments it cannot use: a message on standard error
# and exit status 2, before any window.
# Usage: arguments-test.sh PROGRAM
set -u
program="$1"
stderr="$(mktemp)"
trap 'rm -f "$stderr"' EXIT
failures=0

# expect STATUS STDERR-FRAGMENT ARGUMENT...
expect() {
  local status="$1" fragment="$2"
  shift 2
  "$program" "$@" >/dev/null 2>"$stderr"
  local actual=$?
  if [ "$actual" -ne "$status" ] || ! grep -qF -- "$fragment" "$stderr"; then
    echo "FAIL: TorvelTranslator $*: status $actual (expected $status), standard error:"
    cat "$stderr"
    failures=$((failures + 1))
  fi
}

expect 2 'cannot work in the folder "/nonexistent/torvel-folder": No such file or directory' /nonexistent/torvel-folder
expect 2 'one folder at most' a b
expect 2 "Unknown option 'bogus'" --bogus

[ "$failures" -eq 0 ] && echo "all argument checks passed"
exit "$failures"
