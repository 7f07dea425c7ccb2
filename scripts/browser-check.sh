#!/usr/bin/env bash
# The browser stage of CI. Builds the page (scripts/build-web.sh), runs the store's tests under
# node, then drives the page in Debian's chromium with Playwright (tests/web/page_test.js): a
# phone-sized screen with touch, WebGL through SwiftShader. Needs the native program for the
# lines it compares with (build/dev/farm, which scripts/test.sh builds).
# playwright-core comes from the npm registry, installed once under build/node/; it drives the
# installed chromium and downloads no browser of its own.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
playwright_version=1.64.1
modules="$repo/build/node/node_modules"

if [[ ! -x build/dev/farm ]]; then
    echo "browser-check: build/dev/farm is not built (scripts/test.sh builds it)" >&2
    exit 1
fi
chromium="${FARM_CHROMIUM:-$(command -v chromium || true)}"
if [[ -z "$chromium" ]]; then
    echo "browser-check: no chromium on PATH (scripts/install-deps.sh installs Debian's)" >&2
    exit 1
fi

scripts/build-web.sh
# Debian's node 20 runs this emscripten's output only without its experimental fetch.
node --no-experimental-fetch build/web-cmake/farm_browser_tests.js

installed="$(node -p "require('$modules/playwright-core/package.json').version" 2>/dev/null || true)"
if [[ "$installed" != "$playwright_version" ]]; then
    if ! command -v npm >/dev/null; then
        echo "browser-check: npm is needed to install playwright-core" >&2
        exit 1
    fi
    mkdir -p build/node
    npm install --prefix build/node --no-audit --no-fund --no-save --loglevel=error \
        "playwright-core@$playwright_version"
fi

FARM_CHROMIUM="$chromium" NODE_PATH="$modules" node --test tests/web/page_test.js
