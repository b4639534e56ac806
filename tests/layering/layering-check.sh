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

[ "$failures" -eq 0 ] && echo "layers are clean"
[ "$failures" -eq 0 ]
