#!/bin/sh
# CTest's way of running a Windows program of the build (the toolchain
# file's emulator): under Wine, with its standard output and error passed on
# through files. The Wine desktop process that the program starts inherits
# its standard error and stays a second after the last program ends (longer
# while other tests' programs run), so a pipe handed to Wine directly would
# keep CTest waiting for that process instead of the program.
# Usage: run_under_wine.sh PROGRAM [ARGUMENTS...]
# (WINEPREFIX and the other Wine settings in the environment)
out=$(mktemp)
err=$(mktemp)
status=0
wine "$@" >"$out" 2>"$err" </dev/null || status=$?
cat "$out"
cat "$err" >&2
rm -f "$out" "$err"
exit $status
