#!/usr/bin/env bash
# Builds the editor and starts it on the sample folder (or on the folder
# given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-machine.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
exec build/src/app/TorvelTranslator "${1:-examples}"
