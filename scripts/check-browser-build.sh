#!/usr/bin/env bash
# Proves the engine core and the game compile for the browser with Debian 12's emscripten 3.1.6
# (clang 14, libc++ 13): every .cpp of platform/ (less the native-only backings) and of the game
# folders is compiled to a wasm object, and so is Bullet (LinearMath, BulletCollision,
# BulletDynamics) from Debian's source package (scripts/bullet-source.sh). Nothing is linked yet.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$repo/build/browser"

# Debian's emscripten freezes its cache in /usr/share/emscripten/cache, which is not ours to
# write. Give it one under build/ and unfreeze it: the variable must be empty, since emscripten
# reads any non-empty text, "0" included, as true.
# When a link step comes: system libraries are built into this cache on the first link (slow,
# minutes), and Debian's emcc also needs NODE_PATH=/usr/share/nodejs and -sMINIFY_HTML=0.
export EM_CACHE="${EM_CACHE:-$repo/build/emcache}"
export EM_FROZEN_CACHE=

# Header-only libraries that work in the browser are reached through a folder of their own:
# adding /usr/include itself would pull the host's C library headers over emscripten's, and
# would quietly let native-only headers (SDL, SQLite) through.
portable_headers="$out/include"
mkdir -p "$portable_headers"
ln -sfn /usr/include/nlohmann "$portable_headers/nlohmann"

# Bullet is compiled from its sources, and the engine sees those headers rather than the host's.
bullet="$("$repo/scripts/bullet-source.sh")"

# -std=c++20 is all clang 14 needs for coroutines (-fcoroutines-ts is for older modes); libc++ 13
# has them only as std::experimental, which platform/coroutine.hpp picks, and clang warns on
# every use that LLVM 15 drops that spelling.
flags=(
    -std=c++20 -fexceptions -I"$repo" -isystem "$portable_headers" -isystem "$bullet/src"
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wno-deprecated-experimental-coroutine
)

# One routine through the coroutine shim, compiled alone first so that emscripten sets up its
# cache before the parallel compiles below share it.
probe="$out/coroutine_probe.cpp"
cat >"$probe" <<'CPP'
#include "platform/coroutine.hpp"

struct Probe {
    struct promise_type {
        Probe get_return_object() {
            return {engine::coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        engine::coro::suspend_never initial_suspend() noexcept { return {}; }
        engine::coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    engine::coro::coroutine_handle<promise_type> handle;
};

Probe probe() {
    co_await engine::coro::suspend_always{};
}
CPP
em++ "${flags[@]}" -c "$probe" -o "$out/coroutine_probe.o"
echo "check-browser-build: platform/coroutine.hpp works under $(em++ --version | head -n 1)"

# Bullet's own three unity sources, each rebuilt only when it is newer than its object. Its code
# is not ours: its warnings are not shown.
bullet_objects="$out/bullet"
mkdir -p "$bullet_objects"
compile_bullet() {
    local objects="$1" tree="$2" source="$3"
    local object
    object="$objects/$(basename "${source%.cpp}").o"
    [[ "$object" -nt "$source" ]] && return 0
    em++ -std=c++17 -O2 -w -I"$tree/src" -c "$source" -o "$object"
}
export -f compile_bullet
if ! printf '%s\0' "$bullet/src/btLinearMathAll.cpp" "$bullet/src/btBulletCollisionAll.cpp" \
    "$bullet/src/btBulletDynamicsAll.cpp" |
    xargs -0 -n 1 -P 3 bash -c 'compile_bullet "$1" "$2" "$3"' _ "$bullet_objects" "$bullet"; then
    echo "check-browser-build: Bullet does not compile for the browser (see above)" >&2
    exit 1
fi
echo "check-browser-build: Bullet compiles for the browser ($bullet)"

# The desktop backend needs SDL2 and GLES, the store SQLite: native only. The headless backend
# is plain C++ and is checked like the rest.
cd "$repo"
folders=()
for folder in platform core levelflow activities ui menus ads; do
    [[ -d "$folder" ]] && folders+=("$folder")
done
sources=()
while IFS= read -r -d '' file; do
    sources+=("$file")
done < <(find "${folders[@]}" -name '*.cpp' \
    -not -path 'platform/desktop/*' -not -path 'platform/store/*' -print0 | sort -z)

if ((${#sources[@]} == 0)); then
    echo "check-browser-build: no sources found" >&2
    exit 1
fi

# Every file is compiled even after a failure, so one run shows every problem.
export out
compile_one() {
    local source="${!#}"
    local object="$out/obj/${source%.cpp}.o"
    mkdir -p "$(dirname "$object")"
    # Each compile's messages come out in one piece, not interleaved with the others'.
    local messages
    if messages="$(em++ "${@:1:$#-1}" -c "$source" -o "$object" 2>&1)"; then
        [[ -z "$messages" ]] || printf '%s\n' "$messages" >&2
    else
        printf '%s\ncheck-browser-build: FAILED %s\n' "$messages" "$source" >&2
        return 1
    fi
}
export -f compile_one

if ! printf '%s\0' "${sources[@]}" |
    xargs -0 -n 1 -P "$(nproc)" bash -c 'compile_one "$@"' _ "${flags[@]}"; then
    echo "check-browser-build: some sources do not compile for the browser (see above)" >&2
    exit 1
fi
echo "check-browser-build: ${#sources[@]} sources compile for the browser"
