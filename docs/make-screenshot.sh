#!/usr/bin/env bash
# Makes docs/screenshot.png: the window on the sample folder with French
# chosen and the untranslated MSG_DELETED current, so the suggestions panel
# offers the translation of the similar MSG_SAVED and the misspelt word of
# MSG_ITEMS shows its underline, drawn by the X server of Xvfb. Needs a build in BUILD (default
# build/) and xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb \
  "$build/tests/ui/ui_screenshot" examples French docs/screenshot.png MSG_DELETED
echo "wrote docs/screenshot.png"
