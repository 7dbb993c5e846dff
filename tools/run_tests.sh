#!/bin/sh
# Builds Tessaviron with its tests (installing what is missing) and runs every
# test. Brings up a virtual X server when no display is set.
set -e
cd "$(dirname "$0")/.."
tools/install_deps.sh test
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVIRON_TESTS=ON
cmake --build build-tests -j"$(nproc)"
xvfb_pid=""
if [ -z "$DISPLAY" ]; then
    for n in 99 98 97 96 95 94 93 92 91 90; do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display_number=$n; break; }
    done
    Xvfb ":$display_number" -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display_number"
    trap 'kill $xvfb_pid 2>/dev/null' EXIT
    i=0
    until xdpyinfo >/dev/null 2>&1 || [ $i -ge 50 ]; do sleep 0.1; i=$((i + 1)); done
fi
ctest --test-dir build-tests --output-on-failure "$@"
