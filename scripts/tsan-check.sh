#!/usr/bin/env bash
# The ads tests under the thread sanitizer: the house-ad service answers on a thread of its own
# while frames run, and the game's side of every answer crosses to the main thread. Builds only
# the ads test program of the tsan preset (the engine and the game under it) and runs it; any
# report fails the check.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cmake --preset tsan
cmake --build --preset tsan --target farm_ads_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
# Kernels that randomise more address bits than this sanitizer expects make it stop at once
# ("unexpected memory mapping"); without address randomisation for this one run it works.
if setarch "$(uname -m)" -R true 2>/dev/null; then
    setarch "$(uname -m)" -R build/tsan/farm_ads_tests
else
    build/tsan/farm_ads_tests
fi
echo "tsan-check: the ads tests ran clean under the thread sanitizer"
