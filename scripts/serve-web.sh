#!/usr/bin/env bash
# Serves the page built by scripts/build-web.sh on http://127.0.0.1:PORT/ (default 8080) for a
# look in a browser on this machine. Only the loopback address is served: a phone on the
# network needs the page on a server of its own (and HTTPS, which the offline cache requires
# everywhere but on localhost).
# Usage: scripts/serve-web.sh [port] [folder, default build/web]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
port="${1:-8080}"
folder="${2:-build/web}"
if [[ ! -f "$folder/index.html" ]]; then
    echo "serve-web: $folder/index.html is not built (scripts/build-web.sh builds it)" >&2
    exit 1
fi
echo "serve-web: http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 - "$port" "$folder" <<'PY'
import functools
import http.server
import sys

port, folder = int(sys.argv[1]), sys.argv[2]


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        # Always the latest build while looking; the service worker keeps the offline copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", port), functools.partial(Handler, directory=folder))
server.serve_forever()
PY
