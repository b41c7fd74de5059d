#!/usr/bin/env bash
# Installs what is missing, builds the game twice (plain and with sanitizers) and for the web, and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/ensure-packages.sh $(grep -v '^#' tools/packages.txt) default-jdk-headless
jobs=$(nproc)

build_and_test() {
  local dir=$1
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" "$@"
  fi
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DGULLIBLE_SANITIZE=ON -DGULLIBLE_BENCHMARKS=OFF
# The web version, and its tests in headless Chromium.
./tools/ensure-packages.sh $(grep -v '^#' tools/web/packages.txt)
JOBS=$jobs DESKTOP=build/gullible ./tools/web/test.sh
