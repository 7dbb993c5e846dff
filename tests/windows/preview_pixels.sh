#!/bin/sh
# The preview of Windows' Screen Saver Settings under Wine, seen by its
# pixels: tests/windows/preview_host.exe, a program of its own, hands the
# screensaver its 152x112 monitor window (in both spellings, "/p HWND" and
# "/p:HWND"). On the X screen the monitor's area fills with the scene (lit
# pixels, blue at the default hue, none of the monitor's own magenta left)
# while the rest of the host window keeps its green, every pixel of it; when
# the host destroys its window, the screensaver ends with status 0. Prints
# one "ok"/"FAIL" line per check; the status is 1 when a check failed.
# Usage: tests/windows/preview_pixels.sh BUILD-FOLDER
# (on the X server in DISPLAY, with no settings file in the Wine profile;
# WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES as tools/test_windows.sh sets
# them)
set -e
build=$1
work=$(mktemp -d)
host=""
cleanup() {
    [ -n "$host" ] && kill "$host" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT PIPE TERM

failures=0
result() {  # result DESCRIPTION COMMAND...
    description=$1
    shift
    if "$@"; then echo "ok   preview: $description"; else echo "FAIL preview: $description"; failures=$((failures + 1)); fi
}
running() { kill -0 "$host" 2>/dev/null; }
# count IMAGE-OPERATIONS...: the number of white pixels left in the screenshot
# after the operations (which end in a black-and-white image).
count() {
    convert "$work/root.png" "$@" -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo -1
}
# shoot: a screenshot, and what it shows of the monitor and around it: $lit
# (monitor pixels brighter than 25 %), $hue (red, blue or neither: the
# colour its lit pixels lean to), $magenta (monitor pixels still in the
# monitor's own colour), $outside (pixels of the host's green window outside
# the monitor that are not green).
shoot() {
    import -window root "$work/root.png" 2>/dev/null || return 1
    crop="${pw}x${ph}+${px}+${py}"
    lit=$(count -crop "$crop" -colorspace Gray -threshold 25%)
    hue=$(convert "$work/root.png" -crop "$crop" \( +clone -colorspace Gray -threshold 25% \) \
        -compose Multiply -composite -format '%[fx:mean.r > mean.b ? 1 : mean.b > mean.r ? 2 : 0]' \
        info: 2>/dev/null | sed 's/1/red/; s/2/blue/; s/0/neither/')
    magenta=$(count -crop "$crop" -fill black +opaque 'rgb(255,0,255)' -fill white \
        -opaque 'rgb(255,0,255)' -colorspace Gray)
    inner_x=$((px - hx))
    inner_y=$((py - hy))
    outside=$(count -crop "${hw}x${hh}+${hx}+${hy}" +repage -fill 'rgb(64,128,64)' \
        -draw "rectangle $inner_x,$inner_y $((inner_x + pw - 1)),$((inner_y + ph - 1))" \
        -fill black -opaque 'rgb(64,128,64)' -colorspace Gray -threshold 0)
}
# Waits (while the host runs, 20 s at most) for a screenshot in which the
# scene covers the monitor.
wait_scene() {
    i=0
    while running && [ $i -lt 100 ]; do
        if shoot && [ "$lit" -gt 20 ] && [ "$magenta" = 0 ]; then return 0; fi
        sleep 0.2
        i=$((i + 1))
    done
    return 1
}

to_windows() { winepath -w "$1" 2>/dev/null; }
saver=$(to_windows "$build/tessaviron_saver.exe")
for form in space colon; do
    case $form in
    space) spelling="/p HWND" colon="" ;;
    colon) spelling="/p:HWND" colon=colon ;;
    esac
    stop="$work/stop-$form"
    out="$work/host-$form.out"
    : >"$out"
    wine "$build/tests/windows/preview_host.exe" "$saver" "$(to_windows "$stop")" $colon >"$out" 2>&1 &
    host=$!
    i=0
    while running && [ $i -lt 300 ] && ! grep -q '^preview' "$out"; do sleep 0.1; i=$((i + 1)); done
    set -- $(tr -d '\r' <"$out" | sed -n 's/^host //p') 0 0 0 0
    hx=$1 hy=$2 hw=$3 hh=$4
    set -- $(tr -d '\r' <"$out" | sed -n 's/^preview //p') 0 0 0 0
    px=$1 py=$2 pw=$3 ph=$4
    lit=0 hue=none magenta=-1 outside=-1
    if [ "$pw" -gt 0 ] && wait_scene; then scene=yes; else scene=no; fi
    result "$spelling: the scene fills the ${pw}x${ph} monitor ($lit lit pixels, $magenta of its own colour left)" \
        test $scene = yes
    result "$spelling: blue at the default hue ($hue)" test "$hue" = blue
    result "$spelling: nothing drawn outside the monitor ($outside pixels)" test "$outside" = 0
    touch "$stop"
    i=0
    while running && [ $i -lt 400 ]; do sleep 0.1; i=$((i + 1)); done
    if running; then
        kill "$host" 2>/dev/null || true
        status=running
    else
        status=0
        wait "$host" || status=$?
    fi
    host=""
    result "$spelling: the saver ends with status 0 when the host window goes ($status)" test "$status" = 0
done
[ "$failures" -eq 0 ]
