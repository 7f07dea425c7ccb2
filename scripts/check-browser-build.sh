#!/usr/bin/env bash
# Builds the browser version, compiled and linked (scripts/build-web.sh), and runs the store's
# tests under node. scripts/browser-check.sh does this and then tests the page in a browser.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/build-web.sh
# Debian's node 20 runs this emscripten's output only without its experimental fetch.
node --no-experimental-fetch build/web-cmake/farm_browser_tests.js
