#!/bin/sh
# Builds the Windows programs and tests (tools/build_windows.sh --tests) and
# runs the Windows build's tests with CTest under Wine, on an X server (the
# one in DISPLAY, else a virtual one it starts): each test of the suite's
# Windows build, and the checks of the programs (tests/windows/
# program_checks.sh: imports, version records, the zip, the shapes against
# the Linux build's, the screensaver's endings, the configure box, the
# preview (tests/windows/preview_pixels.sh), the app's CRLF save, the
# installer; tests/windows/two_monitors.sh).
# Those that put windows on the display take it in turn. Ends with CTest's
# summary.
# Usage: tools/test_windows.sh [build-folder] [ctest arguments]
# (default build-windows)
set -e
cd "$(dirname "$0")/.."
build=${1:-build-windows}
[ $# -gt 0 ] && shift
sh tools/build_windows.sh --tests "$build"
build=$(cd "$build" && pwd)

xvfb_pid=""
cleanup() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    . tools/private_xvfb.sh
    start_private_xvfb
fi
# The build's Wine prefix (the environment the toolchain file gives the
# tests), made once; its Wine server stays up for the whole run instead of
# starting anew whenever no Wine program has run for a few seconds.
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Wine prefix ($WINEPREFIX, once)"
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi
wineserver -p >/dev/null 2>&1

# Many tests wait on Wine or on a program they started, so one more test
# than there are cores keeps them busy.
ctest --test-dir "$build" --output-on-failure -j"$(($(nproc) + 1))" "$@"
