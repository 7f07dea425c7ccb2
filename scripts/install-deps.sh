#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, test and run. Safe to run again:
# when everything is already installed it touches nothing and needs no network.
set -euo pipefail

# The one list. Keep it to what the build, the tests and the scripts really use.
packages=(
    # toolchain
    build-essential g++ cmake ninja-build pkg-config git
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # solid physics (Bullet); dpkg-dev lets scripts/bullet-source.sh fetch its sources
    libbullet-dev dpkg-dev
    # preference store
    libsqlite3-dev
    # content files, command line
    nlohmann-json3-dev libcli11-dev
    # desktop backend: window and input, OpenGL ES 3.0 through libGLESv2 and EGL, images, font
    libsdl2-dev libgles-dev libegl-dev libstb-dev fonts-dejavu-core
    # software GL under a virtual X server, for running the desktop build without a display
    xvfb xauth mesa-utils libgl1-mesa-dri
    # audio tooling
    sox
    # formatting check
    clang-format
    # content fuzzer (scripts/fuzz-check.sh): clang with libFuzzer and the sanitizer runtimes
    clang libclang-rt-14-dev
    # browser toolchain (Debian 12 ships emscripten 3.1.6: clang 14, libc++ 13)
    emscripten
    # the page's test in a real browser (driven by playwright-core from npm)
    chromium
)

is_installed() {
    [[ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" == installed ]]
}

missing=()
for package in "${packages[@]}"; do
    is_installed "$package" || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    echo "install-deps: all ${#packages[@]} packages already installed"
    exit 0
fi

if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "install-deps: need root to install: ${missing[*]}" >&2
    echo "install-deps: run this script as root, or install sudo" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
# env inside the root command, because sudo drops the caller's environment.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
