#!/bin/sh
# Builds the Windows programs and tests (tools/build_windows.sh --tests) and
# checks them under Wine on an X server (the one in DISPLAY, else a virtual
# one it starts): only system DLLs imported, the zip's contents, the test
# suite's Windows build, the shapes against the Linux build's, and the
# programs themselves driven with xdotool:
# the screensaver full screen with the scene drawn and ended by a key, a
# click or a 10-pixel move but not a 3-pixel one (tessaviron_saver.exe and
# tessaviron.scr), the configure box for /c, -C and /c:1234, /p 1234 ending
# at once, the preview drawn inside a host program's window and ending with
# that window (tests/windows/preview_pixels.sh), and the app saving its
# settings on Esc (CRLF, 17 keys), which the screensaver then shows; the
# screensaver on two monitors (an Xorg server of its own,
# tests/windows/two_monitors.sh); then the installer and its uninstaller,
# silent.
# Every wait is for a condition, and ends early when the program has exited.
# Usage: tools/test_windows.sh [build-folder]   (default build-windows)
set -e
cd "$(dirname "$0")/.."
build=${1:-build-windows}
sh tools/build_windows.sh --tests "$build"
build=$(cd "$build" && pwd)

failures=0
checks=0
pass() { checks=$((checks + 1)); echo "ok   $*"; }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); echo "FAIL $*"; }
check() {  # check DESCRIPTION COMMAND...
    check_description=$1
    shift
    if "$@"; then pass "$check_description"; else fail "$check_description"; fi
}

# Only DLLs that come with Windows: no MinGW runtime or GLFW DLL beside the
# programs.
system_dlls=" ADVAPI32.dll COMDLG32.dll GDI32.dll GLU32.dll IMM32.dll KERNEL32.dll msvcrt.dll ole32.dll OLEAUT32.dll OPENGL32.dll SHELL32.dll USER32.dll WINMM.dll "
imports_only_system_dlls() {
    for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        case "$system_dlls" in
        *" $dll "*) ;;
        *) echo "     $1 imports $dll"; return 1 ;;
        esac
    done
}
for program in tessaviron.exe tessaviron_saver.exe tessaviron.scr tessaviron_shapes.exe tessaviron_bench.exe; do
    check "$program imports only system DLLs" imports_only_system_dlls "$build/$program"
done
# The version record's texts are UTF-16 strings in the resources.
check "the app's version record names it" \
    sh -c "x86_64-w64-mingw32-strings -el '$build/tessaviron.exe' | grep -qx 'tessaviron.exe'"
check "the screensaver's version record names it" \
    sh -c "x86_64-w64-mingw32-strings -el '$build/tessaviron.scr' | grep -qx 'Tessaviron screensaver'"
check "tessaviron.scr is the screensaver" cmp -s "$build/tessaviron_saver.exe" "$build/tessaviron.scr"
check "the screensaver is a GUI program" \
    sh -c "x86_64-w64-mingw32-objdump -p '$build/tessaviron_saver.exe' | grep -q 'Subsystem.*(Windows GUI)'"
zip_file=$(ls "$build"/tessaviron-*-windows-x64.zip)
check "the zip holds tessaviron.exe, tessaviron.scr and README.txt" \
    sh -c "unzip -Z1 '$zip_file' | sort | tr '\n' ' ' | grep -qx 'README.txt tessaviron.exe tessaviron.scr '"

# The X server and the Wine prefix (made once, in the build folder).
xvfb_pid=""
work=$(mktemp -d)
cleanup() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    . tools/private_xvfb.sh
    start_private_xvfb
fi
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Wine prefix ($WINEPREFIX, once)"
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi
profile="$WINEPREFIX/drive_c/users/$(id -un)"
settings_file="$profile/.tessaviron"
to_windows() { winepath -w "$1" 2>/dev/null; }

echo "== the test suite under Wine"
if timeout 240 wine "$build/tests/windows/tessaviron_tests.exe" --gtest_brief=1 >"$work/suite.txt" 2>&1; then
    pass "test suite: $(grep -o '[0-9]* tests from [0-9]* test suites ran' "$work/suite.txt")"
else
    cat "$work/suite.txt"
    fail "test suite"
fi

# The shapes built on Windows against the Linux build's (when there is one,
# as after the Linux stages of tools/run_tests.sh): the same listing, and the
# same coordinates in the OBJ export of every sixth shape, to within 1e-6 (the
# two C libraries' sine and cosine differ in the last bits). Rocks are left
# out of both: each run draws them anew, and their edge counts vary.
linux_shapes="${TESSAVIRON_LINUX_BUILD:-build-tests}/tessaviron_shapes"
same_numbers() {  # same_numbers FILE FILE
    [ "$(wc -l <"$1")" = "$(wc -l <"$2")" ] || return 1
    paste -d '|' "$1" "$2" | awk -F '|' '
        {
            n = split($1, a, " "); m = split($2, b, " ")
            if (n != m) bad = 1
            for (i = 1; i <= n; i++) {
                if (a[i] == b[i]) continue
                d = a[i] - b[i]
                if (d < 0) d = -d
                if (a[i] !~ /^[-+0-9.e]+$/ || d > 1e-6) bad = 1
            }
        }
        END { exit bad }'
}
same_shapes() {
    "$linux_shapes" | awk '$2 != "rock"' >"$work/shapes-linux.txt"
    wine "$build/tessaviron_shapes.exe" | tr -d '\r' | awk '$2 != "rock"' >"$work/shapes-windows.txt"
    cmp -s "$work/shapes-linux.txt" "$work/shapes-windows.txt" || { echo "     the listings differ"; return 1; }
    for index in $(awk '$2 != "rock" && NR % 6 == 1 { print $1 }' "$work/shapes-linux.txt"); do
        set -- --time 1.5 --clock 10:08:30 --obj "$index"
        "$linux_shapes" "$@" >"$work/obj-linux.txt"
        wine "$build/tessaviron_shapes.exe" "$@" | tr -d '\r' >"$work/obj-windows.txt"
        same_numbers "$work/obj-linux.txt" "$work/obj-windows.txt" || { echo "     shape $index differs"; return 1; }
    done
}
# The sheet of every shape drawn on Windows is the committed one (its path
# coordinates may be a tenth of a pixel off, as on Linux).
check "the shape sheet drawn on Windows is docs/shapes.svg" \
    wine "$build/tessaviron_shapes.exe" --check-sheet "$(to_windows docs/shapes.svg)"
if [ -x "$linux_shapes" ]; then
    check "the shapes built on Windows match the Linux build's" same_shapes
else
    echo "skip the shapes against the Linux build's: no $linux_shapes"
fi

echo "== the programs under Wine"
# start PROGRAM ARGS...: runs a program of the build folder in the background;
# $pid is its process, $out its standard output.
start() {
    program=$1
    shift
    out="$work/$(basename "$program").$checks.out"
    wine "$build/$program" "$@" >"$out" 2>&1 &
    pid=$!
}
running() { kill -0 "$pid" 2>/dev/null; }
# finish [SECONDS]: waits for the program to end and sets $status to its
# exit status, or to "running" (and kills it) when it has not ended in time.
finish() {
    i=0
    limit=$((${1:-30} * 10))
    while running && [ $i -lt $limit ]; do sleep 0.1; i=$((i + 1)); done
    if running; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        status=running
    else
        status=0
        wait "$pid" || status=$?
    fi
}
# window_named NAME: the X window of that exact name, waited for while the
# program runs (30 s at most); empty when none came.
window_named() {
    i=0
    while running && [ $i -lt 300 ]; do
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
        i=$((i + 1))
    done
}
# lit WINDOW: the number of pixels of the window brighter than 25 %.
lit() {
    import -window "$1" "$work/shot.png" 2>/dev/null || { echo 0; return; }
    convert "$work/shot.png" -colorspace Gray -threshold 25% -format '%[fx:int(mean*w*h+0.5)]' info:
}
# wait_lit WINDOW: waits (while the program runs) until the scene is drawn.
wait_lit() {
    i=0
    while running && [ $i -lt 100 ]; do
        [ "$(lit "$1")" -gt 40 ] && return 0
        sleep 0.2
        i=$((i + 1))
    done
    return 1
}
# hue_of WINDOW: "red" or "blue" for the colour that the bright pixels lean to.
hue_of() {
    import -window "$1" "$work/shot.png" 2>/dev/null
    convert "$work/shot.png" \( +clone -colorspace Gray -threshold 25% \) -compose Multiply \
        -composite -format '%[fx:mean.r > mean.b ? 1 : 0]' info: | sed 's/1/red/; s/0/blue/'
}
# until_ended ACTION...: repeats the action (an event sent while the program
# is still starting can be lost) until the program ends, for 20 s at most.
until_ended() {
    i=0
    while running && [ $i -lt 40 ]; do
        "$@" >/dev/null 2>&1 || true
        j=0
        while running && [ $j -lt 5 ]; do sleep 0.1; j=$((j + 1)); done
        i=$((i + 1))
    done
}
# xdotool with a limit: a focus that never arrives must not stall the stage.
xdo() { timeout 10 xdotool "$@"; }
press_key() { xdo windowfocus --sync "$w" key x; }
click() { xdotool mousemove 640 512 click 1; }
move_ten() { xdotool mousemove_relative 10 0 sleep 0.2 mousemove_relative -- -10 0; }

rm -f "$settings_file"
# The screensaver, as tessaviron_saver.exe and as tessaviron.scr, with each
# way of ending it.
for program in tessaviron_saver.exe tessaviron.scr; do
    for ending in key click move; do
        xdotool mousemove 400 300
        case $ending in
        key) start "$program" /s ;;
        click) start "$program" /S ;;
        move) start "$program" ;;  # no argument runs like /s
        esac
        what="$program ${ending}"
        w=$(window_named Tessaviron)
        if [ -z "$w" ]; then
            fail "$what: no window"
            finish 1
            continue
        fi
        check "$what: the scene is drawn" wait_lit "$w"
        if [ "$ending" = key ]; then
            geometry=$(xdotool getwindowgeometry "$w" | sed -n 's/^ *Geometry: //p')
            check "$program /s: full screen ($geometry)" test "$geometry" = 1280x1024
            check "$program /s: blue at the default hue" test "$(hue_of "$w")" = blue
        fi
        case $ending in
        key) until_ended press_key ;;
        click) until_ended click ;;
        move)
            xdotool mousemove_relative 3 0 sleep 0.1 mousemove_relative -- -3 3 sleep 0.1 \
                mousemove_relative -- -3 -3
            # Nothing to wait for when nothing should happen: the saver has a
            # second and a half to (wrongly) end.
            i=0
            while running && [ $i -lt 15 ]; do sleep 0.1; i=$((i + 1)); done
            check "$program: a 3-pixel move does not end it" running
            until_ended move_ten
            ;;
        esac
        finish 10
        check "$what ends it with status 0" test "$status" = 0
    done
done
check "the screensaver writes no settings file" test ! -e "$settings_file"

# The configure box in its three spellings: a window titled Tessaviron that
# stays until Enter, then status 0.
for switch in /c -C /c:1234; do
    start tessaviron_saver.exe "$switch"
    w=$(window_named Tessaviron)
    if [ -z "$w" ]; then
        fail "$switch: no box"
        finish 1
        continue
    fi
    check "$switch shows the box (a window titled Tessaviron)" running
    until_ended xdo windowfocus --sync "$w" key Return
    finish 10
    check "$switch: Enter closes it with status 0" test "$status" = 0
done

# Preview: no window of that number exits at once; the picture inside a host
# program's window, and the end with that window, in
# tests/windows/preview_pixels.sh.
start tessaviron_saver.exe /p 1234
finish 30
check "/p 1234 exits 0 at once" test "$status" = 0
check "the preview is drawn inside a host program's window and ends with it" \
    sh tests/windows/preview_pixels.sh "$build"

# The app: Esc saves the settings (CRLF, 17 keys); the screensaver then
# shows that look. Hue 200 (blue) goes to 2 (red) with 27 presses of ], and
# Page Up raises the speed from 35 to 37.5.
rm -f "$settings_file"
start tessaviron.exe
w=$(window_named Tessaviron)
if [ -z "$w" ]; then
    fail "tessaviron.exe: no window"
    finish 1
else
    geometry=$(xdotool getwindowgeometry "$w" | sed -n 's/^ *Geometry: //p')
    check "tessaviron.exe opens its 1100x760 window ($geometry)" test "$geometry" = 1100x760
    check "tessaviron.exe: the scene is drawn" wait_lit "$w"
    xdo windowfocus --sync "$w" key --delay 20 --repeat 27 bracketright key Prior || true
    until_ended xdo windowfocus --sync "$w" key Escape
    finish 10
    check "tessaviron.exe: Esc ends it with status 0" test "$status" = 0
    check "tessaviron.exe prints its shape count to a redirected output" \
        grep -q "shape types loaded" "$out"
    check "the settings file is saved under USERPROFILE" test -f "$settings_file"
    cr=$(printf '\r')
    lines=$(grep -c '=' "$settings_file" || true)
    crlf_lines=$(grep -c "$cr\$" "$settings_file" || true)
    all_lines=$(wc -l <"$settings_file")
    check "it holds 17 keys ($lines)" test "$lines" = 17
    check "every line ends in CRLF ($crlf_lines of $all_lines)" test "$crlf_lines" = "$all_lines"
    check "it holds the new hue and speed" \
        sh -c "grep -q '^hue=2$cr\$' '$settings_file' && grep -q '^speed=37.5$cr\$' '$settings_file'"
fi
# The saver's look: blue at the defaults (above), red now.
start tessaviron_saver.exe /s
w=$(window_named Tessaviron)
if [ -n "$w" ] && wait_lit "$w"; then
    check "the screensaver shows the hue the app saved" test "$(hue_of "$w")" = red
else
    fail "the screensaver with the saved settings: no scene"
fi
until_ended press_key
finish 10

# Two monitors, on an Xorg server of their own.
rm -f "$settings_file"
sh tests/windows/two_monitors.sh "$build" >"$work/monitors.txt" 2>&1 || true
while read -r line; do
    case $line in
    "ok   "*) pass "${line#ok   }" ;;
    "FAIL "*) fail "${line#FAIL }" ;;
    *) echo "$line" ;;
    esac
done <"$work/monitors.txt"

# The installer, silent, and its uninstaller.
installer=$(ls "$build"/tessaviron-*-windows-x64-setup.exe)
program_files="$WINEPREFIX/drive_c/Program Files/Tessaviron"
system32="$WINEPREFIX/drive_c/windows/system32"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaviron'
installed() {
    test -f "$program_files/tessaviron.exe" && test -f "$program_files/README.txt" &&
        test -f "$start_menu/Tessaviron.lnk" && cmp -s "$build/tessaviron.scr" "$system32/tessaviron.scr"
}
registered() { wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1; }
# gone: waits for the uninstaller (which runs from a copy of itself) to
# remove everything it installed, 30 s at most.
gone() {
    i=0
    while [ $i -lt 300 ]; do
        if [ ! -e "$program_files" ] && [ ! -e "$system32/tessaviron.scr" ] &&
            [ ! -e "$start_menu/Tessaviron.lnk" ] && ! registered; then
            return 0
        fi
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}
if timeout 120 wine "$installer" /S; then pass "the installer runs"; else fail "the installer runs"; fi
check "it installs the app, its README, the .scr in System32 and a Start-menu entry" installed
check "it registers its uninstaller" registered
timeout 120 wine "$program_files/uninstall.exe" /S || true
check "the uninstaller removes all of it" gone

echo "== Windows under Wine: $((checks - failures)) of $checks checks passed"
[ "$failures" -eq 0 ]
