#!/usr/bin/env bash
# The desktop frame time beside a bare GL program's drawing the same scene (bench/gl_reference),
# run alternately so that both see the same machine: prints each run's median and, at the end,
# the median of each side and their ratio. The farm runs at full resolution unless
# FARM_RENDER_SCALE says otherwise.
#
#   scripts/frame-reference.sh [ROUNDS] [FRAMES] [WIDTHxHEIGHT]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-5}"
frames="${2:-600}"
size="${3:-1280x720}"
build="${FARM_BUILD:-$repo/build/release}"
[[ -x "$build/farm" && -x "$build/farm_gl_reference" ]] || {
    echo "frame-reference: build the release preset first (cmake --build --preset release)" >&2
    exit 1
}
width="${size%x*}"
height="${size#*x}"
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
export FARM_RENDER_SCALE="${FARM_RENDER_SCALE:-1}"
screen=(-s "-screen 0 ${width}x${height}x24")

median_of() {  # the "median X ms" figure of a stats line
    sed -n 's/.*median \([0-9.]*\) ms.*/\1/p'
}

farm_medians=()
reference_medians=()
for ((round = 1; round <= rounds; ++round)); do
    reference=$(xvfb-run -a "${screen[@]}" "$build/farm_gl_reference" --frames "$frames" \
        --width "$width" --height "$height" 2>/dev/null | grep '^stats')
    game=$(xvfb-run -a "${screen[@]}" "$build/farm" --scene Gameplay --frames "$frames" \
        --width "$width" --height "$height" --stats 2>/dev/null | grep '^stats')
    echo "round $round: $reference"
    echo "round $round: $game"
    reference_medians+=("$(median_of <<<"$reference")")
    farm_medians+=("$(median_of <<<"$game")")
done

middle() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
farm_ms=$(middle "${farm_medians[@]}")
reference_ms=$(middle "${reference_medians[@]}")
awk -v f="$farm_ms" -v r="$reference_ms" -v s="$size" \
    'BEGIN { printf "frame-reference %s: farm %.2f ms, reference %.2f ms, ratio %.2f\n", s, f, r, f / r }'
