#!/usr/bin/env bash
# Sets up, builds and runs the game (optimised build, preset "release"). Arguments go to farm.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ ! -f app/main.cpp ]]; then
    echo "run: the farm program is not written yet (app/main.cpp is missing), so there is" >&2
    echo "run: nothing to run. scripts/test.sh builds and runs the tests." >&2
    exit 1
fi

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target farm
exec build/release/farm "$@"
