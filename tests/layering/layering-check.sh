#!/usr/bin/env bash
# Fails when a lower layer includes a higher one: src/data and src/platform
# stay plain C++ and ICU (no Qt, nothing of ui/, app/ or cli/), so the
# command-line tool can be built and tested without a window; src/cli never
# reaches into the window's code.
# Usage: layering-check.sh SOURCE_FOLDER   (the folder that holds data/, ui/, ...)
set -u
src="$1"
failures=0

# forbid FOLDER PATTERN WHAT: every #include in FOLDER's sources matching the
# extended regular expression PATTERN (applied to what is between <> or "").
forbid() {
  local folder="$1" pattern="$2" what="$3"
  [ -d "$src/$folder" ] || return 0
  local hits
  hits="$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inl' \
            "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$src/$folder")"
  if [ -n "$hits" ]; then
    while IFS= read -r hit; do
      echo "${hit#"$src/"}: $folder must not include $what"
    done <<<"$hits"
    failures=$((failures + 1))
  fi
}

# Qt headers: <QString>, <QtCore/QFile>, <QtCore>, and the lower-case <qglobal.h> kind.
qt='Q[A-Za-z]|Qt[A-Za-z]*[/>"]|q[a-z0-9_]+\.h'
for folder in data platform; do
  forbid "$folder" "$qt" "Qt"
  forbid "$folder" 'ui/|app/|cli/' "ui/, app/ or cli/"
done
forbid cli 'ui/' "ui/"

# Inside data/ and ui/, each room may include only the rooms below it, as the
# README's map draws them; "top" is the layer's own top-level files
# (data/Workspace.h, ui/Unit1.h). A room missing here may include no other room.
declare -A below=(
  [data/words]=""
  [data/table]=""
  [data/files]="words table"
  [data/encodings]="files table"
  [data/checks]="words files table"
  [data/find]="files table"
  [data/suggestions]="files table"
  [data/spelling]="files table"
  [data/record]="words encodings files table"
  [data/progress]="record checks files table"
  [data/alsoshown]="record encodings files table"
  [data/history]="words files table"
  [data/merge]="record encodings files table"
  [data/exchange]="record encodings checks files table"
  [data/top]="table files encodings checks record progress find suggestions spelling alsoshown history merge exchange"
  [data/recovery]="top table files encodings checks record progress find suggestions spelling alsoshown history merge"
  [ui/common]=""
  [ui/grid]="common"
  [ui/undo]="grid common"
  [ui/find]="undo grid common"
  [ui/panes]="undo grid common"
  [ui/spelling]="undo grid common"
  [ui/files]="grid common"
  [ui/window]="files grid common"
  [ui/exchange]="undo grid common"
  [ui/top]="common grid undo find panes spelling files window exchange"
)
# One grep lists every include of the layer by its own rooms; awk judges them
# all at once (a process per include made the check slow).
rules="$(for key in "${!below[@]}"; do printf '%s=%s\n' "$key" "${below[$key]}"; done)"
for layer in data ui; do
  [ -d "$src/$layer" ] || continue
  report="$(cd "$src" && grep -rnE --include='*.h' --include='*.cpp' \
              "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]$layer/" "$layer" |
    awk -v layer="$layer" -v rules="$rules" '
      BEGIN {
        n = split(rules, lines, "\n")
        for (i = 1; i <= n; i++) {
          if (lines[i] == "") continue
          eq = index(lines[i], "=")
          allowed[substr(lines[i], 1, eq - 1)] = " " substr(lines[i], eq + 1) " "
        }
      }
      {
        # layer/room/File.h:LINE:#include "layer/room/Other.h"
        first = index($0, ":"); file = substr($0, 1, first - 1)
        rest = substr($0, first + 1); second = index(rest, ":")
        line = substr(rest, 1, second - 1); text = substr(rest, second + 1)
        rel = substr(file, length(layer) + 2)
        room = index(rel, "/") ? substr(rel, 1, index(rel, "/") - 1) : "top"
        match(text, "[<\"]" layer "/[^\">]*[\">]")
        target = substr(text, RSTART + length(layer) + 2, RLENGTH - length(layer) - 3)
        to = index(target, "/") ? substr(target, 1, index(target, "/") - 1) : "top"
        if (to == room) next
        if (index(allowed[layer "/" room], " " to " ") == 0)
          print file ":" line ": " layer "/" room " must not include " layer "/" target
      }')"
  if [ -n "$report" ]; then
    echo "$report"
    failures=$((failures + $(wc -l <<<"$report")))
  fi
done

[ "$failures" -eq 0 ] && echo "layers are clean"
[ "$failures" -eq 0 ]
