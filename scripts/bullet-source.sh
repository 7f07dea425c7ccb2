#!/usr/bin/env bash
# Bullet's own sources, for builds that cannot use the installed library (the browser's): the
# source package of the installed libbullet-dev, unpacked once under build/bullet-src/. Adds a
# deb-src entry for the machine's Debian suite when there is none. Prints the unpacked folder
# (its src/ holds LinearMath, BulletCollision and BulletDynamics); everything else goes to
# stderr. Safe to run again: once unpacked it touches nothing and needs no network.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dest="$repo/build/bullet-src"

version="$(dpkg-query -W -f='${source:Version}' libbullet-dev 2>/dev/null || true)"
if [[ -z "$version" ]]; then
    echo "bullet-source: libbullet-dev is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
print_unpacked() {
    local candidate
    for candidate in "$dest"/bullet-*/; do
        if [[ -f "${candidate}src/btBulletDynamicsCommon.h" ]]; then
            echo "${candidate%/}"
            return 0
        fi
    done
    return 1
}
print_unpacked && exit 0

if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    as_root=(false)
fi

has_deb_src() {
    grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' \
        /etc/apt/sources.list /etc/apt/sources.list.d/
}
if ! has_deb_src; then
    suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    echo "bullet-source: adding a deb-src entry for $suite" >&2
    "${as_root[@]}" tee /etc/apt/sources.list.d/farm-deb-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
fi

mkdir -p "$dest"
cd "$dest"
echo "bullet-source: fetching bullet $version" >&2
# Unpacking needs dpkg-source (dpkg-dev); as root apt-get warns that it cannot sandbox the
# download, which is harmless here.
apt-get source -q "bullet=$version" >&2 2> >(grep -v 'unsandboxed' >&2)
print_unpacked && exit 0
echo "bullet-source: no Bullet sources unpacked under $dest" >&2
exit 1
