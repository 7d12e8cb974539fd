#!/usr/bin/env bash
# Builds the game's Debian package with CPack: build/deb/ninesquare_VERSION_ARCH.deb, holding
# the game, its desktop entry, its icons, its AppStream metadata and its manual page, and
# depending on the packages of the libraries it links. Install it with
#   sudo apt install ./build/deb/ninesquare_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
dir=build/deb
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DNINESQUARE_TESTS=OFF -DNINESQUARE_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target ninesquare ninesquare_package_files
rm -f "$dir"/ninesquare_*.deb
(cd "$dir" && cpack -G DEB >cpack.log) || { cat "$dir/cpack.log"; exit 1; }
ls "$dir"/ninesquare_*.deb
