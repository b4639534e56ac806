#!/usr/bin/env bash
# Runs a test program on a virtual X display with the real X11 platform,
# whose scroll bars and window sizes the offscreen platform does not show.
# Exits 77 (skipped) where Xvfb is not installed.
# Usage: under-xvfb.sh PROGRAM [ARGUMENT...]
set -u
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: xvfb-run is not installed"
  exit 77
fi
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s '-screen 0 1024x768x24' "$@"
