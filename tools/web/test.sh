#!/usr/bin/env bash
# Builds the web version and runs its tests in headless Chromium (tests/web). DESKTOP names the
# desktop executable whose headless trace the page's must equal (default build/gullible).
set -euo pipefail
cd "$(dirname "$0")/../.."
./tools/web/build.sh
# Node's npm, unless a Node.js from elsewhere brought its own.
command -v npm >/dev/null 2>&1 || ./tools/ensure-packages.sh npm
desktop=${DESKTOP:-build/gullible}
cd tests/web
npm ci --no-audit --no-fund --loglevel=error
GULLIBLE_DESKTOP=$([ -x "../../$desktop" ] && realpath "../../$desktop" || true) \
  node --test --test-reporter=spec web.test.mjs
