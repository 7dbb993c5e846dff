#!/bin/sh
# Builds Tessaviron (installing what is missing) and starts the app.
set -e
cd "$(dirname "$0")/.."
tools/install_deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVIRON_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/tessaviron "$@"
