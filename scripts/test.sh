#!/usr/bin/env bash
# Sets up, builds and runs the unit tests (debug build, preset "dev"). CI runs this very script,
# so what the README promises is what CI checks. Extra arguments go to ctest, e.g. -R Scheduler.
# The tests run side by side, one per core.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev -j "$(nproc)" "$@"
