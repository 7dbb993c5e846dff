#!/bin/sh
# Builds the app (installing what is missing) and starts it. The app needs a
# graphical session: without a display it says so and stops before building
# anything. Run by root in a checkout that is another user's, it only
# installs the packages and says to run it again as that user, so that no
# file of root's is left in the tree. apt's and the build's output go to log
# files that are shown when a step fails.
set -e
cd "$(dirname "$0")/.."
owner=$(stat -c %U .)
if [ "$(id -u)" -eq 0 ] && [ "$owner" != root ]; then
    sh tools/install_deps.sh build
    echo "run_app.sh: the packages are installed; now start it again as $owner, not as root:"
    echo "run_app.sh:     sh tools/run_app.sh"
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run_app.sh: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set):" >&2
    echo "run_app.sh: the app opens a window, so start this from a terminal on the desktop" >&2
    echo "run_app.sh: (or over ssh with X forwarding, ssh -X)" >&2
    exit 1
fi
sh tools/install_deps.sh build
mkdir -p build
log=build/run_app.log
echo "run_app.sh: building build/tessaviron (the build's output goes to $log)"
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVIRON_TESTS=OFF &&
       cmake --build build -j"$(nproc)" --target tessaviron; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "run_app.sh: the build failed; its whole output is in $log" >&2
    exit 1
fi
exec build/tessaviron "$@"
