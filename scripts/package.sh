#!/usr/bin/env bash
# Builds the calculator optimised and makes its Debian package, build-package/vesk3_*.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVESK_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB)
