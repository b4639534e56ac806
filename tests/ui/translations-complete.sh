#!/usr/bin/env bash
# Fails when a text of the window has no finished French or German
# translation, or a translation is kept for a text the sources no longer
# have: lupdate reads the sources into copies of translations/*.ts (the
# files themselves are left alone), and no copy may hold an unfinished,
# vanished or obsolete message. A new tr() text thus fails until it is
# translated in every language.
# Usage: translations-complete.sh LUPDATE SOURCE_FOLDER [LUPDATE_OPTION...]
set -u
lupdate="$1"
src="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The sources the build's lupdate reads (src/app/CMakeLists.txt).
mapfile -t sources < <(find "$src/src/ui" "$src/src/data" -name '*.cpp' -o -name '*.h' | sort)
failures=0
for ts in "$src"/translations/torvel_*.ts; do
  name="$(basename "$ts")"
  copy="$work/$name"
  cp "$ts" "$copy"
  if ! "$lupdate" -silent "$@" "${sources[@]}" -ts "$copy" >"$work/log" 2>&1; then
    echo "$name: lupdate failed:"; cat "$work/log"
    failures=$((failures + 1))
    continue
  fi
  # <source>TEXT</source> then, on a line of its own, <translation type="...">.
  report="$(awk -v file="$name" '
    /<source>/ { text = $0; sub(/.*<source>/, "", text); sub(/<\/source>.*/, "", text) }
    /<translation type="(unfinished|vanished|obsolete)"/ {
      match($0, /type="[a-z]+"/); print file ": " substr($0, RSTART + 6, RLENGTH - 7) ": " text
    }' "$copy")"
  if [ -n "$report" ]; then
    echo "$report"
    failures=$((failures + 1))
  fi
done
if [ "$failures" -ne 0 ]; then
  echo "Translate the texts above in translations/*.ts (cmake --build build --target update_translations, then Qt Linguist or an editor), or drop the ones the sources no longer have."
  exit 1
fi
echo "every text is translated"
