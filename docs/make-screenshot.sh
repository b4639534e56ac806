#!/usr/bin/env bash
# Makes docs/screenshot.png: the window on the sample folder with French
# chosen and "save" typed into the find bar, drawn by the X server of Xvfb. Needs a build in BUILD (default
# build/) and xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb \
  "$build/tests/ui/ui_screenshot" examples French docs/screenshot.png save
echo "wrote docs/screenshot.png"
