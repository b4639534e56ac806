#!/usr/bin/env bash
# Configures the project in a scratch folder as if Google Benchmark were not
# installed: configuring must succeed and say that the benchmarks are left out.
# Usage: configure-without-benchmark.sh CMAKE GENERATOR SOURCE_FOLDER
set -euo pipefail
cmake=$1 generator=$2 source=$3
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

if ! output=$("$cmake" -S "$source" -B "$build" -G "$generator" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
                -DTORVEL_BUILD_GUI=OFF -DBUILD_TESTING=OFF 2>&1); then
  echo "$output"
  echo "configuring failed without Google Benchmark"
  exit 1
fi
if ! grep -q "Google Benchmark not found: the benchmarks under bench/ are not built" <<<"$output"; then
  echo "$output"
  echo "configuring did not say that the benchmarks are left out"
  exit 1
fi
