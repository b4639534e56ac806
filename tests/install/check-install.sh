#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that every file of
# the install is there and valid, and that the installed torvel runs.
# Usage: check-install.sh BUILD_DIR [PROGRAM...]  (the programs this build makes)
set -euo pipefail
build="$1"
shift
programs=("$@")
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr/local >/dev/null
root="$stage/usr/local"
id=org.torvel.TorvelTranslator
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in "${programs[@]}"; do
  [ -x "$root/bin/$program" ] || fail "missing bin/$program"
  # The window's translations, where it looks beside bin/.
  if [ "$program" = TorvelTranslator ]; then
    for language in fr de; do
      [ -s "$root/share/torvel-translator/translations/torvel_$language.qm" ] ||
        fail "missing share/torvel-translator/translations/torvel_$language.qm"
    done
  fi
done
for file in \
  share/applications/$id.desktop \
  share/icons/hicolor/scalable/apps/$id.svg \
  share/metainfo/$id.metainfo.xml \
  share/man/man1/torvel.1 share/man/man1/TorvelTranslator.1; do
  [ -e "$root/$file" ] || fail "missing $file"
done

grep -q '^Exec=TorvelTranslator %f$' "$root/share/applications/$id.desktop" || fail "desktop entry Exec"
grep -q '^Name=Torvel Translator$' "$root/share/applications/$id.desktop" || fail "desktop entry Name"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null || fail "appstreamcli validate"
fi
if command -v groff >/dev/null; then
  for page in torvel TorvelTranslator; do
    warnings=$(groff -ww -man -Tutf8 "$root/share/man/man1/$page.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "groff warnings in $page.1: $warnings"
  done
fi
if [ -x "$root/bin/torvel" ]; then
  "$root/bin/torvel" --version | grep -q '[0-9]\.[0-9]' || fail "installed torvel --version"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures install check(s) failed"
  exit 1
fi
echo "install checks passed"
