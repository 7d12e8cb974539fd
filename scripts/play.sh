#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DNINESQUARE_TESTS=OFF -DNINESQUARE_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target ninesquare
exec build/release/app/ninesquare/ninesquare "$@"
