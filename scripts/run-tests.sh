#!/usr/bin/env bash
# Builds everything and runs every test: the release build in build/, the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/, and the fuzz targets (clang's libFuzzer) from build-fuzz/ for a
# minute each. Any failure, memory fault, leak or undefined behaviour fails it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-machine.sh
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths below the checkout are hashed relative to it, so a fresh clone in
  # another folder still finds what an earlier run compiled.
  export CCACHE_BASEDIR="$PWD"
  # The builds carry debug information, for which ccache by default also
  # hashes the folder it runs in; only the debugger's source paths depend on it.
  export CCACHE_NOHASHDIR=1
fi

# Debug information is kept to line tables (-g1): enough for the sanitizers'
# and a debugger's backtraces with file and line, at three quarters of the
# compile time of full debug information. The sanitizer and fuzz builds
# optimise at -O1, as the sanitizers are meant to be run, which compiles in
# about half the time of -O2 and checks the same.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build --parallel
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel 2

# Leaks are reported; only those inside system libraries are suppressed (see
# the file). Tests discovered at build time run under the same options.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan-suppressions.txt:print_suppressions=0"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DTORVEL_SANITIZE=ON -DTORVEL_BUILD_BENCH=OFF \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
cmake --build build-asan --parallel
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --parallel 2

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DCMAKE_CXX_COMPILER=clang++ -DTORVEL_BUILD_FUZZ=ON \
      -DTORVEL_BUILD_GUI=OFF -DTORVEL_BUILD_BENCH=OFF -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
cmake --build build-fuzz --parallel --target fuzzers
bash scripts/run-fuzzers.sh build-fuzz 60
