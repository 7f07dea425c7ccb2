#!/usr/bin/env bash
# Plays the game in a real window: under a virtual X server with software GL (Mesa llvmpipe),
# farm runs a few hundred frames of the first scene of the build list and writes its last frame.
# Passes when that frame is a picture (not blank, not one colour) and the log has no error line.
# Usage: scripts/windowed-check.sh [build dir, default build/dev]; the frame is kept in
# <build dir>/windowed-check.png.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/dev}"
farm="$build/farm"
if [[ ! -x "$farm" ]]; then
    echo "windowed-check: $farm is not built (scripts/test.sh builds it)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
frame="$build/windowed-check.png"
rm -f "$frame"

# Two rendering threads, as on the smallest machine the game is measured on.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
status=0
xvfb-run -a -s "-screen 0 1280x720x24" \
    "$farm" --frames 300 --screenshot "$frame" --data-dir "$work/data" --stats \
    >"$work/out" 2>"$work/log" || status=$?
cat "$work/out"
# The sound libraries complain on stderr when the machine has no sound card; only the game's
# own lines are shown.
grep -v '^ALSA lib ' "$work/log" || true

if ((status != 0)); then
    echo "windowed-check: farm exited with status $status" >&2
    exit 1
fi
if grep -q '^error: ' "$work/log"; then
    echo "windowed-check: the log has error lines (above)" >&2
    exit 1
fi
"$farm" imagecheck "$frame"
echo "windowed-check: passed; the last frame is $frame"
