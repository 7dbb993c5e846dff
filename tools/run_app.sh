#!/bin/sh
# Builds Tessaviron (installing what is missing) and starts the app. The app
# needs a graphical session: without a display it says so and stops before
# building anything.
set -e
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run_app.sh: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set):" >&2
    echo "run_app.sh: the app opens a window, so start this from a terminal on the desktop" >&2
    echo "run_app.sh: (or over ssh with X forwarding, ssh -X)" >&2
    exit 1
fi
tools/install_deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVIRON_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/tessaviron "$@"
