#!/usr/bin/env bash
# Builds the web version into build-web/site: Debian's library sources fetched once into
# build-web/src, everything compiled with emscripten in build-web/game (a second run rebuilds
# only what changed).
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc)}
# emscripten's JavaScript tools need Debian's node-acorn, which a Node.js from elsewhere does not
# look for on its own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
./tools/web/fetch-sources.sh build-web/src
if [ ! -f build-web/game/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-web/game -DCMAKE_BUILD_TYPE=Release -DGULLIBLE_WEB_SOURCES="$PWD/build-web/src"
fi
cmake --build build-web/game -j "$jobs"
