#!/bin/sh
# Fuzzes the settings loader for a given time: builds the sanitizer build with
# clang when its fuzz target is missing, then runs the target over its corpus.
# A crash, a sanitizer report or a broken check leaves the input that caused it
# in build-sanitize/ as crash-* and ends with a non-zero status.
# Usage: tools/fuzz_settings.sh [seconds, default 3600] [parallel jobs, default 1]
set -e
cd "$(dirname "$0")/.."
seconds=${1:-3600}
jobs=${2:-1}
build=build-sanitize
if [ ! -x "$build/fuzz_settings" ]; then
    tools/install_deps.sh test
    CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVIRON_SANITIZE=ON
fi
cmake --build "$build" -j"$(nproc)" --target fuzz_settings
mkdir -p "$build/fuzz_settings_corpus"
cd "$build"
if [ "$jobs" -gt 1 ]; then
    exec ./fuzz_settings -fork="$jobs" -max_total_time="$seconds" -print_final_stats=1 \
        -dict=../checks/settings.dict fuzz_settings_corpus ../checks/settings_seeds
fi
exec ./fuzz_settings -max_total_time="$seconds" -print_final_stats=1 \
    -dict=../checks/settings.dict fuzz_settings_corpus ../checks/settings_seeds
