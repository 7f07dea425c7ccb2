#!/usr/bin/env bash
# Builds the content fuzzer (the fuzz preset's farm_fuzz_content only) and runs it for a fixed
# time, seeded with every shipped content file and the inputs that once broke the loader. An
# input that crashes, hangs or leaks fails the check; it is kept under build/fuzz/found/, and
# belongs in tests/data/fuzz-found once the loader is mended.
# Usage: scripts/fuzz-check.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" build/fuzz/found
i=0
while IFS= read -r -d '' seed; do
    cp "$seed" "$work/corpus/seed-$((i++))"
done < <(find content tests/data/fuzz-found -name '*.json' -print0)

status=0
build/fuzz/farm_fuzz_content -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/found/ "$work/corpus" \
    >"$work/log" 2>&1 || status=$?
if ((status != 0)); then
    cat "$work/log" >&2
    echo "fuzz-check: the loader failed on an input, kept in build/fuzz/found/:" >&2
    ls build/fuzz/found >&2
    exit 1
fi
runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || true)"
echo "fuzz-check: ${runs:-?} inputs in ${seconds}s from $i seeds, the loader held on every one"
