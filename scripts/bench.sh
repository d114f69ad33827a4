#!/usr/bin/env bash
# Builds the benchmarks in an optimised build and runs them: the handlers on the model and with
# the Qt peers attached (medians of repeated runs), then the start-up measurement against a bare
# Qt window. Everything runs offscreen. Measures the machine at hand; it is not a test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build-bench
cmake -S . -B "$build" -DVESK_BUILD_BENCH=ON -DVESK_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target vesk3_bench vesk3_qt_bench vesk3_startup_bench
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

repeat=(--benchmark_repetitions=9 --benchmark_report_aggregates_only=true)
"$build/bench/vesk3_bench" "${repeat[@]}"
"$build/bench/vesk3_qt_bench" "${repeat[@]}"
"$build/bench/vesk3_startup_bench" 15
