#!/usr/bin/env bash
# Builds the web page into build/web/: index.html, the service worker and the manifest from
# web/, the program (farm.js, farm.wasm) and the content with the fonts packed once (farm.data),
# with Debian 12's emscripten 3.1.6. Also builds the store's tests for node
# (build/web-cmake/farm_browser_tests.js). Prints the size of every file the page downloads.
# Usage: scripts/build-web.sh   (then scripts/serve-web.sh to look at it)
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
tree="$repo/build/web-cmake"
out="$repo/build/web"

# Debian's emscripten ships every system library the page links (libc, libc++ with exceptions,
# WebGL2, html5) prebuilt in its frozen cache, /usr/share/emscripten/cache, so nothing is built
# there. Should a link ever need one that cache lacks, give emscripten a cache of its own under
# build/ (EM_CACHE=build/emcache EM_FROZEN_CACHE=, empty, since emscripten reads any non-empty
# text, "0" included, as true) and its first link builds it there (minutes). The optimiser runs
# node tools from Debian's packages.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

if [[ ! -f "$tree/build.ninja" ]]; then
    emcmake cmake -S "$repo" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARM_TESTS=ON
fi
cmake --build "$tree" -j "$(nproc)"

mkdir -p "$out"
cp "$tree/farm.js" "$tree/farm.wasm" "$tree/farm.data" "$out/"
cp web/index.html web/page.js web/page.css web/manifest.webmanifest web/icon-192.png web/icon-512.png "$out/"

# The service worker caches every file of the page under a name that changes with any of them,
# so a new build replaces the old one whole and an installed page never mixes the two.
files=(index.html page.js page.css manifest.webmanifest icon-192.png icon-512.png farm.js farm.wasm farm.data)
version="$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)"
list="$(printf '"./%s", ' "${files[@]}")"
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|\"./\", ${list%, }|" web/sw.js >"$out/sw.js"

total=0
for file in "${files[@]}" sw.js; do
    size=$(stat -c %s "$out/$file")
    total=$((total + size))
    printf 'build-web: %-22s %9d bytes\n' "$file" "$size"
done
awk -v total="$total" -v out="$out" \
    'BEGIN { printf "build-web: %-22s %9d bytes (%.1f MB) in %s\n", "page", total, total / 1e6, out }'
