#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the game needs, only those that are missing.
# Usage: scripts/install-deps.sh [run|test|web]   (test adds the test and benchmark tools and the
# browser build and its tests; web is the browser build alone)
set -euo pipefail
mode=${1:-test}

pkgs=(cmake g++ make pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsqlite3-dev libfontconfig-dev
      fonts-noto-core fonts-noto-cjk)
if [ "$mode" = web ]; then
  # The browser build alone: the compiler, and the tool that draws the app's PNG icons.
  pkgs=(cmake make emscripten librsvg2-bin python3)
fi
if [ "$mode" = test ]; then
  pkgs+=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick sqlite3 clang)
  # libc++ for the portability check of the core.
  pkgs+=(libc++-dev libc++abi-dev)
  # libFuzzer's runtime, for the fuzz targets (Debian 12 names it by the LLVM version).
  pkgs+=(libclang-rt-14-dev)
  # The browser build and its tests: emscripten, the icon tool, node for Playwright, Chromium.
  pkgs+=(emscripten librsvg2-bin python3 chromium)
  # node and npm for Playwright: a machine's own node (with its npm) stands; else Debian's.
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then pkgs+=(nodejs npm); fi
fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
