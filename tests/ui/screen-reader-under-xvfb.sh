#!/usr/bin/env bash
# The real program as a screen reader meets it: on a virtual X display, with
# a session bus and the accessibility bus and registry of its own, the
# window in French works on a copy of the sample folder with French chosen,
# and screen-reader-client.py reads, through the registry, what the focused
# cell says after Ctrl+J and after an edit.
# Exits 77 (skipped) where Xvfb, xdotool, dbus-run-session, the AT-SPI bus
# launcher or Python's pyatspi is missing.
# Usage: screen-reader-under-xvfb.sh PROGRAM SAMPLE_FOLDER
set -u
program="$1"
sample="$2"
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xdotool dbus-run-session "$launcher" "$python"; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "skipped: pyatspi (python3-pyatspi) is not installed"
  exit 77
fi

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/work" "$folder/config" "$folder/state"
chmod 700 "$folder/state"  # a runtime folder is private
cp "$sample"/*.txt "$folder/work/"

# A session bus of its own (dbus-run-session ends it, and the accessibility
# bus the launcher started on it, when the script ends). The window's words
# in French; French.txt given, so French is chosen as the window shows.
XDG_CONFIG_HOME="$folder/config" XDG_STATE_HOME="$folder/state" XDG_RUNTIME_DIR="$folder/state" \
LANGUAGE=fr LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 \
  bash "$here/under-xvfb.sh" dbus-run-session -- bash -c '
  "$1" --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  "$2" "$3/work/French.txt" >"$3/program.log" 2>&1 &
  pid=$!
  . "$4/window-of.sh"
  window_of
  "$5" "$4/screen-reader-client.py" "$pid" "$window"
  status=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  kill "$launcher" 2>/dev/null
  if [ "$status" -ne 0 ]; then
    echo "The program said:"; cat "$3/program.log"
  fi
  exit "$status"
' bash "$launcher" "$program" "$folder" "$here" "$python"
