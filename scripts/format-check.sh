#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (with the repo's .clang-format)
# would make of it. Fix with: clang-format -i <file>
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

files=()
while IFS= read -r -d '' file; do
    # A file deleted in the work tree but not yet in the index is not ours to format.
    [[ -f "$file" ]] && files+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.hpp' '*.h' '*.cc')

if ((${#files[@]} == 0)); then
    echo "format-check: no C++ files tracked"
    exit 0
fi
clang-format --dry-run -Werror "${files[@]}"
echo "format-check: ${#files[@]} files formatted"
