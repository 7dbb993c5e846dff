#!/bin/sh
# Builds Tessaviron with its tests (installing what is missing) and runs the
# suite in stages: the plain build, then a clang build with AddressSanitizer
# and UndefinedBehaviorSanitizer, which adds a short run of the settings fuzz
# target from its committed corpus and a short input soak of both programs
# (tools/fuzz_settings.sh and tools/soak.sh give the long forms), then the
# Windows build under Wine (tools/test_windows.sh). Tests run side by side
# (ctest -j); those that share the display take it in turn. Brings up a
# virtual X server when no display is set. Prints the time of each stage.
# Usage: tools/run_tests.sh [--plain | --sanitize | --windows] [ctest arguments]
# (ctest arguments go to the plain and sanitizer stages)
#
# A stage is a name in `stages` with a build_<name> and a test_<name>
# function; all builds run first, then all tests, each test stage on the
# display set here.
set -e
cd "$(dirname "$0")/.."
stages="plain sanitize windows"
case "${1:-}" in
--plain) stages=plain; shift ;;
--sanitize) stages=sanitize; shift ;;
--windows) stages=windows; shift ;;
esac
cores=$(nproc)
# Many tests wait on X or on a program they started, so one more test than
# there are cores keeps them busy.
test_jobs=$((cores + 1))

# The plain and sanitizer stages build and test the presets of the same
# names in CMakePresets.json (build-tests/ and build-sanitize/).
build_plain() {
    cmake --preset plain && cmake --build --preset plain -j"$cores"
}
test_plain() {
    ctest --preset plain -j"$test_jobs" "$@"
}

build_sanitize() {
    cmake --preset sanitize && cmake --build --preset sanitize -j"$cores"
}
test_sanitize() {
    ctest --preset sanitize -j"$test_jobs" "$@"
}

build_windows() {
    sh tools/build_windows.sh --tests build-windows
}
test_windows() {
    sh tools/test_windows.sh build-windows
}

timings=""
# run_timed LABEL COMMAND...: runs the command, notes its time, returns its status.
run_timed() {
    _label=$1
    shift
    _start=$(date +%s)
    _status=0
    "$@" || _status=$?
    timings="$timings $_label $(($(date +%s) - _start)) s;"
    return $_status
}

tools/install_deps.sh test
for s in $stages; do
    run_timed "build_$s" "build_$s"
done
xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
    . tools/private_xvfb.sh
    trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null' EXIT
    start_private_xvfb
fi
status=0
for s in $stages; do
    echo "== tests of the $s stage"
    run_timed "test_$s" "test_$s" "$@" || status=1
done
echo "== times:$timings"
exit $status
