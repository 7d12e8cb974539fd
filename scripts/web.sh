#!/usr/bin/env bash
# The game in a browser: installs what is missing (emscripten, rsvg-convert), builds the core and
# the canvas front end to WebAssembly in build/web, and serves build/web/site on
# http://127.0.0.1:8080/ (local only). Usage: scripts/web.sh [--build-only] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh web
mkdir -p build

# Debian's emscripten runs its JavaScript tools with the machine's node, which does not look in
# Debian's own node module folder by itself.
export NODE_PATH=/usr/share/nodejs
# Built for size, with link-time optimisation (the whole game is one download on a phone);
# assertions stay on as everywhere. Exceptions are WebAssembly's own (every browser of the last
# years has them): the JavaScript emulation wraps every call that may throw and costs a tenth
# more code.
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=MinSizeRel -DSTRICT=ON \
  -DNINESQUARE_WITH_SDL=OFF -DNINESQUARE_WITH_SQLITE=OFF -DNINESQUARE_TESTS=OFF \
  -DNINESQUARE_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=-fwasm-exceptions -flto" "-DCMAKE_EXE_LINKER_FLAGS=-fwasm-exceptions -flto" \
  >build/web.configure.log 2>&1 \
  || { cat build/web.configure.log; exit 1; }
cmake --build build/web --target ninesquare-web -j"${JOBS:-4}"
echo "web game in build/web/site"

if [ "$serve" = 1 ]; then
  echo "serving on http://127.0.0.1:$port/ (Ctrl+C stops it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
fi
