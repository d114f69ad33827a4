#!/usr/bin/env bash
# Builds and runs every test. With --sanitize, builds the tests a second time with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs them, among them a minute of the fuzz
# target. Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build-tests
flags=(-DVESK_WERROR=ON -DCMAKE_CXX_COMPILER=g++)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  # clang, which the fuzz target needs.
  flags=(-DVESK_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DVESK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
         -DVESK_BUILD_FUZZ=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

cmake -S . -B "$build" "${flags[@]}" > /dev/null
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
