#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the game needs, only those that are missing.
# Usage: scripts/install-deps.sh [run|package|web|test]
#   run      what building and playing the game needs
#   package  run, plus what scripts/package.sh needs to build the .deb
#   web      the browser build alone (scripts/web.sh)
#   test     package, plus the test and benchmark tools, the package validators, the browser
#            build and its tests (default)
# Installing needs root: run it as root, or as a user who may use sudo.
set -euo pipefail
mode=${1:-test}
case "$mode" in
  run | package | web | test) ;;
  *) echo "usage: $0 [run|package|web|test]" >&2; exit 2 ;;
esac

pkgs=(cmake g++ make pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsqlite3-dev libfontconfig-dev
      fonts-noto-core fonts-noto-cjk)
if [ "$mode" = web ]; then
  # The browser build alone: the compiler, and the tool that draws the app's PNG icons.
  pkgs=(cmake make emscripten librsvg2-bin python3)
fi
if [ "$mode" = package ] || [ "$mode" = test ]; then
  # CPack's Debian generator: dpkg-shlibdeps finds the libraries' packages, file finds binaries.
  pkgs+=(dpkg-dev file)
fi
if [ "$mode" = test ]; then
  pkgs+=(googletest libgtest-dev libgmock-dev libbenchmark-dev
         xvfb                             # bench_app starts its own X server for the window figures
                                          # (its presses go through XTEST with Xlib alone: the
                                          # headers come with libsdl2-dev's libx11-dev)
         appstream desktop-file-utils    # the package test validates the metadata and the entry
         clang)                           # the fuzz targets
  # libFuzzer's runtime, for the fuzz targets (Debian 12 names it by the LLVM version).
  pkgs+=(libclang-rt-14-dev)
  # libc++ for the portability check of the core.
  pkgs+=(libc++-dev libc++abi-dev)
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

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps.sh: these packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root, and sudo is not installed here. Run the same command as" >&2
    echo "root (for example: su -c '$0 $mode'), or install sudo, or install those packages." >&2
    exit 1
  fi
  echo "Installing needs root: sudo may ask for your password."
  sudo=(sudo)
fi

as_root() {
  if ! "${sudo[@]}" "$@"; then
    echo "install-deps.sh: '$*' failed${sudo:+ (installing needs root: may this user use sudo?)}" >&2
    exit 1
  fi
}

echo "Installing ${#missing[@]} packages: ${missing[*]}"
echo "On a fresh Debian 12 this downloads about 260 MB (330 MB for the tests) and takes about"
echo "0.9 GB of disk (1.25 GB), in two to three minutes; apt says below what this machine needs."
as_root apt-get update -q
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o Dpkg::Use-Pty=0 "${missing[@]}"
