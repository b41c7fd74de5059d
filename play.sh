#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./tools/ensure-packages.sh $(grep -v '^#' tools/packages.txt)
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j "$(nproc)" --target gullible resources 2>/dev/null || cmake --build build -j "$(nproc)"
exec ./build/gullible "$@"
