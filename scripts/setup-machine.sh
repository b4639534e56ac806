#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is
# missing. Safe to run again: it does nothing when everything is there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache lld  # lld: links several times faster
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n  # lupdate and lrelease; Qt's own translations of its dialogs
  libicu-dev libuchardet-dev  # text conversion; the detection of legacy encodings
  libenchant-2-dev hunspell-en-us hunspell-fr  # spell checking, and the dictionaries its tests use
  libpugixml-dev  # the XML of XLIFF and TMX
  libgit2-dev git  # who last changed an entry; the tests make repositories with git
  libgettextpo-dev  # PO files read and written by gettext's own library (export, import)
  translate-toolkit  # tests only: an outside reader of the exported PO and XLIFF
  libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool fonts-dejavu-core
  imagemagick  # import and convert: the X tests read pixels from a screenshot
  # a screen reader's view: a session bus, the AT-SPI bus and registry, and
  # Python's AT-SPI client for the test that reads the window through them
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  desktop-file-utils appstream groff-base man-db groff
  # msgfmt and msgunfmt, and the message catalogs the placeholder check is
  # held against (libc's are in libc-l10n; the others come with the programs)
  gettext libc-l10n coreutils grep sed tar dpkg
  git  # the merge driver's tests run the real git in temporary repositories
  clang libclang-rt-14-dev llvm  # the fuzz targets: libFuzzer and the sanitizers' runtimes
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
