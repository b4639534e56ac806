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
  [data/table]=""
  [data/files]="table"
  [data/encodings]="files table"
  [data/checks]="files table"
  [data/find]="files table"
  [data/suggestions]="files table"
  [data/spelling]="files table"
  [data/record]="encodings files table"
  [data/progress]="record checks files table"
  [data/alsoshown]="record encodings files table"
  [data/top]="table files encodings checks record progress find suggestions spelling alsoshown"
  [data/recovery]="top table files encodings checks record progress find suggestions spelling alsoshown"
  [ui/common]=""
  [ui/grid]="common"
  [ui/undo]="grid common"
  [ui/find]="undo grid common"
  [ui/panes]="undo grid common"
  [ui/spelling]="undo grid common"
  [ui/files]="grid common"
  [ui/window]="files grid common"
  [ui/top]="common grid undo find panes spelling files window"
)
for layer in data ui; do
  [ -d "$src/$layer" ] || continue
  while IFS= read -r -d '' file; do
    rel="${file#"$src/$layer/"}"
    case "$rel" in */*) room="${rel%%/*}" ;; *) room=top ;; esac
    allowed=" ${below[$layer/$room]-} "
    while IFS= read -r hit; do
      [ -n "$hit" ] || continue
      line="${hit%%:*}"
      target="$(sed -nE "s@^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]$layer/([^\">]*)[\">].*@\1@p" <<<"${hit#*:}")"
      case "$target" in */*) to="${target%%/*}" ;; *) to=top ;; esac
      [ "$to" = "$room" ] && continue
      if [[ "$allowed" != *" $to "* ]]; then
        echo "$layer/$rel:$line: $layer/$room must not include $layer/$target"
        failures=$((failures + 1))
      fi
    done < <(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]$layer/" "$file")
  done < <(find "$src/$layer" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

[ "$failures" -eq 0 ] && echo "layers are clean"
[ "$failures" -eq 0 ]
