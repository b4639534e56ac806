#!/usr/bin/env bash
# Shows that layering-check.sh catches a bad include: each case adds one line
# to a copy of the sources and expects the check to fail naming that file,
# while the untouched copy and allowed includes pass.
# Usage: layering-check-test.sh SOURCE_FOLDER
set -u
here="$(cd "$(dirname "$0")" && pwd)"
src="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# fresh_copy: a copy of the sources in $work/src
fresh_copy() {
  rm -rf "$work/src"
  cp -r "$src" "$work/src"
}

# expect_status STATUS FILE LINE: adds LINE to FILE of a fresh copy and runs the check.
expect_status() {
  local status="$1" file="$2" line="$3"
  fresh_copy
  mkdir -p "$(dirname "$work/src/$file")"
  printf '%s\n' "$line" >>"$work/src/$file"
  local output actual
  output="$(bash "$here/layering-check.sh" "$work/src" 2>&1)"
  actual=$?
  if [ "$status" -ne 0 ] && [ "$actual" -eq 0 ]; then
    fail "$file with '$line' passed the check"
  elif [ "$status" -eq 0 ] && [ "$actual" -ne 0 ]; then
    fail "$file with '$line' failed the check: $output"
  elif [ "$status" -ne 0 ] && ! grep -qF "$file:" <<<"$output"; then
    fail "$file with '$line': the report does not name the file: $output"
  fi
}

fresh_copy
bash "$here/layering-check.sh" "$work/src" >/dev/null || fail "the sources as they are fail the check"

#            status file                       line
expect_status 1 data/table/TranslationTable.cpp '#include <QString>'
expect_status 1 data/checks/Checks.h       '#  include <QtCore/QFile>'
expect_status 1 data/find/Search.cpp        '#include <QtCore>'
expect_status 1 platform/Files.cpp         '#include <qglobal.h>'
expect_status 1 platform/Files.h           '#include "ui/Unit1.h"'
expect_status 1 data/files/LoadAndSave.cpp '#include "app/Main.h"'
expect_status 1 data/New.h                 '#include "cli/CommandFolder.h"'
expect_status 1 cli/Commands.cpp           '#include "ui/Messages.h"'
expect_status 0 cli/Commands.cpp           '#include "data/checks/Checks.h"'
expect_status 0 data/find/Search.cpp        '#include <queue>'
expect_status 0 data/find/Search.cpp        '// #include <QString> was here once'
expect_status 0 ui/Unit1.cpp               '#include <QString>'
# Rooms include only the rooms below them.
expect_status 1 data/table/Parallel.h      '#include "data/files/FileFormat.h"'
expect_status 1 data/files/FileFormat.cpp  '#include "data/Workspace.h"'
expect_status 1 data/checks/Checks.cpp     '#include "data/progress/Statistics.h"'
expect_status 1 ui/grid/GridDelegate.cpp   '#include "ui/undo/UndoHistory.h"'
expect_status 1 ui/common/Messages.h       '#include "ui/Unit1.h"'
expect_status 1 ui/panes/DetailsPane.h     '#  include <ui/find/FindBar.h>'
expect_status 0 data/progress/Navigation.h '#include "data/checks/Checks.h"'
expect_status 0 data/recovery/RecoveryJournal.h '#include "data/Workspace.h"'
expect_status 0 ui/panes/DetailsPane.cpp   '#include "ui/undo/UndoHistory.h"'
expect_status 0 ui/grid/GridDelegate.cpp   '#include "data/progress/Statistics.h"'

[ "$failures" -eq 0 ] && echo "the layering check catches every bad include"
exit "$failures"
