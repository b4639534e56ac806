#!/usr/bin/env bash
# Builds the editor and starts it on the sample folder (or on the folder
# given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-machine.sh
# The same build as the test command's, so either reuses what the other built.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build --parallel
exec build/src/app/TorvelTranslator "${1:-examples}"
