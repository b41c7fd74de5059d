#!/usr/bin/env bash
# Installs what is missing, builds the web version and serves it at http://127.0.0.1:8000/
# (PORT=... for another port). Extra arguments go to the build (none are needed).
set -euo pipefail
cd "$(dirname "$0")"
./tools/ensure-packages.sh $(grep -v '^#' tools/packages.txt) $(grep -v '^#' tools/web/packages.txt)
./tools/web/build.sh
exec node tools/web/serve.mjs build-web/game/site "${PORT:-8000}"
