#!/bin/sh
# Builds Tessaviron with its tests (installing what is missing) and runs every
# test twice: in the plain build, and in a clang build with AddressSanitizer
# and UndefinedBehaviorSanitizer, which adds a one-minute run of the settings
# fuzz target and a two-and-a-half-minute input soak of both programs; then
# the Windows build under Wine (tools/test_windows.sh). Brings up a virtual X
# server when no display is set.
# Usage: tools/run_tests.sh [--plain | --sanitize | --windows] [ctest arguments]
set -e
cd "$(dirname "$0")/.."
builds="plain sanitize"
windows=1
case "${1:-}" in
--plain) builds=plain; windows=0; shift ;;
--sanitize) builds=sanitize; windows=0; shift ;;
--windows) builds=""; shift ;;
esac
tools/install_deps.sh test
for b in $builds; do
    if [ "$b" = plain ]; then
        cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVIRON_TESTS=ON
        cmake --build build-tests -j"$(nproc)"
    else
        CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DTESSAVIRON_TESTS=ON -DTESSAVIRON_SANITIZE=ON
        cmake --build build-sanitize -j"$(nproc)"
    fi
done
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
status=0
for b in $builds; do
    dir=build-tests
    [ "$b" = sanitize ] && dir=build-sanitize
    echo "== tests of the $b build ($dir)"
    ctest --test-dir "$dir" --output-on-failure "$@" || status=1
done
if [ "$windows" = 1 ]; then
    echo "== the Windows build under Wine (build-windows)"
    sh tools/test_windows.sh build-windows || status=1
fi
exit $status
