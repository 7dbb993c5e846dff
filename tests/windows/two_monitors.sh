#!/bin/sh
# The screensaver under Wine on two monitors: an Xorg server with the dummy
# video driver, two 640x480 monitors side by side (the left one primary) and
# a grey desktop. The scene fills the primary monitor, the other one is
# black, and a click on the black one ends the run with status 0. Prints one
# "ok"/"FAIL" line per check, or "skip" when Xorg, its dummy driver or xrandr
# is missing; the status is 1 when a check failed.
# Usage: tests/windows/two_monitors.sh BUILD-FOLDER
# (WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES as tools/test_windows.sh sets them)
set -e
build=$1
xorg=/usr/lib/xorg/Xorg
if [ ! -x "$xorg" ] || [ ! -f /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
    ! command -v xrandr >/dev/null 2>&1; then
    echo "skip two monitors: needs Xorg, its dummy video driver and xrandr"
    exit 0
fi
work=$(mktemp -d)
cat >"$work/xorg.conf" <<'EOF'
Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 64000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 1280 480
    EndSubSection
EndSection
Section "ServerFlags"
    Option "AutoAddDevices" "false"
EndSection
EOF
server=""
saver=""
cleanup() {
    [ -n "$saver" ] && kill "$saver" 2>/dev/null
    wineserver -k 2>/dev/null || true
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../../tools/private_xvfb.sh"
if ! start_private_x_server "$xorg" -config "$work/xorg.conf" -nolisten tcp -logfile "$work/xorg.log" \
    2>/dev/null; then
    echo "skip two monitors: Xorg with the dummy driver did not start"
    exit 0
fi
server=$xvfb_pid
xrandr --addmode DUMMY1 640x480 >/dev/null 2>&1 || true
xrandr --output DUMMY0 --mode 640x480 --pos 0x0 --primary --output DUMMY1 --mode 640x480 \
    --pos 640x0 >/dev/null 2>&1 || true
if ! xrandr --listmonitors | grep -q "Monitors: 2"; then
    echo "skip two monitors: xrandr gave no two monitors"
    exit 0
fi
xsetroot -solid gray50

failures=0
result() {  # result DESCRIPTION COMMAND...
    description=$1
    shift
    if "$@"; then echo "ok   two monitors: $description"; else echo "FAIL two monitors: $description"; failures=$((failures + 1)); fi
}
# Wine reads the monitors when its server starts: start it afresh here.
wineserver -k 2>/dev/null || true
wine "$build/tessaviron_saver.exe" /s >"$work/saver.out" 2>&1 &
saver=$!
running() { kill -0 "$saver" 2>/dev/null; }
# The left half lit and the right half all black, waited for while the saver
# runs (20 s at most).
covered() {
    i=0
    while running && [ $i -lt 100 ]; do
        import -window root "$work/root.png" 2>/dev/null || true
        lit=$(convert "$work/root.png" -crop 640x480+0+0 -colorspace Gray -threshold 25% \
            -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0)
        right=$(convert "$work/root.png" -crop 640x480+640+0 -format '%[fx:maxima]' info: 2>/dev/null || echo 1)
        [ "$lit" -gt 40 ] && [ "$right" = 0 ] && return 0
        sleep 0.2
        i=$((i + 1))
    done
    return 1
}
result "the scene on the primary monitor, the other one black" covered
# A click on the black monitor ends it, repeated while it runs (a click sent
# while it is still starting can be lost).
i=0
while running && [ $i -lt 40 ]; do
    xdotool mousemove 960 240 click 1 >/dev/null 2>&1 || true
    j=0
    while running && [ $j -lt 5 ]; do sleep 0.1; j=$((j + 1)); done
    i=$((i + 1))
done
status=running
if ! running; then
    status=0
    wait "$saver" || status=$?
fi
saver=""
result "a click on the black monitor ends the run with status 0 ($status)" test "$status" = 0
[ "$failures" -eq 0 ]
