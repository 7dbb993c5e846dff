#!/bin/sh
# The preview of Windows' Screen Saver Settings under Wine, seen by its
# pixels: tests/windows/preview_host.exe, a program of its own, hands the
# screensaver its 152x112 monitor window (in both spellings, "/p HWND" and
# "/p:HWND"). On the X screen the monitor's area fills with the scene (lit
# pixels, blue at the default hue, none of the monitor's own magenta left)
# while the rest of the host window keeps its green, every pixel of it; when
# the host destroys its window, the screensaver ends with status 0. With the
# monitor hidden for a while the screensaver draws nothing (its CPU time,
# against the same time shown, as the host measures it), and a monitor far
# larger than the screen costs it no more memory than a small one. Prints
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
# The saver's CPU time so far in clock ticks, from the system (Wine's
# GetProcessTimes leaves out the GL driver's threads): its process is the
# one of this Wine prefix whose program is tessaviron_saver.exe.
saver_ticks() {
    for proc in /proc/[0-9]*; do
        tr '\0' '\n' <"$proc/cmdline" 2>/dev/null | head -n 1 | grep -q 'tessaviron_saver\.exe$' || continue
        tr '\0' '\n' <"$proc/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
        sed 's/.*) //' "$proc/stat" | awk '{ print $12 + $13 }'
        return
    done
    echo 0
}
# line_then_ticks LINE: waits (while the host runs, 30 s at most) for the
# host's line, then prints the saver's ticks.
line_then_ticks() {
    i=0
    while running && [ $i -lt 300 ] && ! tr -d '\r' <"$out" | grep -q "^$1"; do sleep 0.05; i=$((i + 1)); done
    saver_ticks
}
# measure: $shown and $hidden, the saver's ticks over the host's two
# two-second spans, and $memory, its memory in MB.
measure() {
    touch "$stop.measure"
    t0=$(line_then_ticks shown)
    t1=$(line_then_ticks hiding)
    t2=$(line_then_ticks hidden)
    t3=$(line_then_ticks memory)
    shown=$((t1 - t0)) hidden=$((t3 - t2))
    memory=$(tr -d '\r' <"$out" | sed -n 's/^memory //p')
}
shown_memory=""
for form in space colon hidden huge; do
    case $form in
    space) spelling="/p HWND" options="" ;;
    colon) spelling="/p:HWND" options=colon ;;
    hidden) spelling="/p HWND, the monitor hidden a while" options=measure ;;
    huge) spelling="/p HWND, a 6000x4500 monitor" options="huge measure" ;;
    esac
    stop="$work/stop-$form"
    out="$work/host-$form.out"
    : >"$out"
    wine "$build/tests/windows/preview_host.exe" "$saver" "$(to_windows "$stop")" $options >"$out" 2>&1 &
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
    case $form in
    space | colon)
        result "$spelling: blue at the default hue ($hue)" test "$hue" = blue
        result "$spelling: nothing drawn outside the monitor ($outside pixels)" test "$outside" = 0
        ;;
    hidden)
        # CPU time over two seconds each, in one run: drawing stops while the
        # monitor cannot be seen.
        measure
        shown_memory=$memory
        result "$spelling: no drawing while hidden ($hidden ticks of CPU against $shown shown)" \
            test "$((hidden * 4))" -lt "$shown"
        ;;
    huge)
        # The frame is drawn at most at the screen's size and stretched: the
        # memory stays near the small monitor's run (uncapped, 1.3 GB).
        measure
        result "$spelling: memory ${memory:-?} MB, ${shown_memory:-?} MB for the small monitor" \
            test "${memory:-99999}" -lt "$(( ${shown_memory:-0} + 200 ))"
        ;;
    esac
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
