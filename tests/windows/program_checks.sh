#!/bin/sh
# The checks of the Windows programs, one CTest test each (registered by
# tests/windows/CMakeLists.txt): the files themselves (only system DLLs
# imported, the version records, the .scr, the zip), the shapes against the
# Linux build's and the committed shape sheet and listing, and the programs
# under Wine driven with xdotool on the X server in DISPLAY: the screensaver
# full screen with the scene drawn and ended by a key, a click, the wheel or
# a 10-pixel move but not a 3-pixel one, and by another window taking the
# focus, the configure box, /p ending at once without a window and the
# preview drawn inside a host program's window and ending with it
# (preview_pixels.sh), the app saving its settings on Esc (CRLF, 17 keys),
# which the screensaver then shows, and when the session ends, but not over a
# file another program held at its start, and the silent installer and its
# uninstaller.
# Prints an "ok" or "FAIL" line per step; the status is 1 when a step failed,
# 77 when the check cannot run here (no Linux build to compare with).
# Every wait is for a condition, and ends early when the program has exited.
# No Wine program gets this script's standard error: the Wine desktop
# process would inherit it and keep CTest waiting (see
# cmake/run_under_wine.sh).
# Usage: tests/windows/program_checks.sh BUILD-FOLDER CHECK [ARGUMENTS...]
# (WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES set as for the build's tests)
set -e
build=$1
check_name=$2
shift 2

failures=0
pass() { echo "ok   $*"; }
fail() { failures=$((failures + 1)); echo "FAIL $*"; }
check() {  # check DESCRIPTION COMMAND...
    check_description=$1
    shift
    if "$@"; then pass "$check_description"; else fail "$check_description"; fi
}

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
profile="$WINEPREFIX/drive_c/users/$(id -un)"
settings_file="$profile/.tessaviron"
to_windows() { winepath -w "$1" 2>/dev/null; }

# start PROGRAM ARGS...: runs a program of the build folder in the background;
# $pid is its process, $out its standard output.
started=0
start() {
    program=$1
    shift
    started=$((started + 1))
    out="$work/$(basename "$program").$started.out"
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
    pid=""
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
# program_window MESSAGE: waits for the program's window (window_named) and
# sets $w to it; when none came, fails the step MESSAGE, ends the program
# and returns 1.
program_window() {
    w=$(window_named Tessaviron)
    [ -n "$w" ] && return 0
    fail "$1"
    finish 1
    return 1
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
# xdotool with a limit: a focus that never arrives must not stall the check.
xdo() { timeout 10 xdotool "$@"; }
press_key() { xdo windowfocus --sync "$w" key x; }
click() { xdotool mousemove 640 512 click 1; }
turn_wheel() { xdotool click 4; }
move_ten() { xdotool mousemove_relative 10 0 sleep 0.2 mousemove_relative -- -10 0; }

# imports PROGRAM: only DLLs that come with Windows, no MinGW runtime or
# GLFW DLL beside the program.
system_dlls=" ADVAPI32.dll COMDLG32.dll GDI32.dll GLU32.dll IMM32.dll KERNEL32.dll msvcrt.dll ole32.dll OLEAUT32.dll OPENGL32.dll SHELL32.dll USER32.dll WINMM.dll "
imports_only_system_dlls() {
    for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        case "$system_dlls" in
        *" $dll "*) ;;
        *) echo "     $1 imports $dll"; return 1 ;;
        esac
    done
}
check_imports() {
    check "$1 imports only system DLLs" imports_only_system_dlls "$build/$1"
}

# The version records' texts (UTF-16 strings in the resources), the .scr and
# the subsystem.
check_program_files() {
    check "the app's version record names it" \
        sh -c "x86_64-w64-mingw32-strings -el '$build/tessaviron.exe' | grep -qx 'tessaviron.exe'"
    check "the screensaver's version record names it" \
        sh -c "x86_64-w64-mingw32-strings -el '$build/tessaviron.scr' | grep -qx 'Tessaviron screensaver'"
    check "tessaviron.scr is the screensaver" cmp -s "$build/tessaviron_saver.exe" "$build/tessaviron.scr"
    check "the screensaver is a GUI program" \
        sh -c "x86_64-w64-mingw32-objdump -p '$build/tessaviron_saver.exe' | grep -q 'Subsystem.*(Windows GUI)'"
}

check_zip() {
    zip_file=$(ls "$build"/tessaviron-*-windows-x64.zip)
    check "the zip holds tessaviron.exe, tessaviron.scr and README.txt" \
        sh -c "unzip -Z1 '$zip_file' | sort | tr '\n' ' ' | grep -qx 'README.txt tessaviron.exe tessaviron.scr '"
}

# The shapes built on Windows against the Linux build's: the same listing, and
# the same coordinates in the OBJ export of every sixth shape, to within 1e-6
# (the two C libraries' sine and cosine differ in the last bits). Rocks are
# left out of both: each run draws them anew, and their edge counts vary.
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
    wine "$build/tessaviron_shapes.exe" 2>>"$work/wine.err" | tr -d '\r' | awk '$2 != "rock"' >"$work/shapes-windows.txt"
    cmp -s "$work/shapes-linux.txt" "$work/shapes-windows.txt" || { echo "     the listings differ"; return 1; }
    for index in $(awk '$2 != "rock" && NR % 6 == 1 { print $1 }' "$work/shapes-linux.txt"); do
        set -- --time 1.5 --clock 10:08:30 --obj "$index"
        "$linux_shapes" "$@" >"$work/obj-linux.txt"
        wine "$build/tessaviron_shapes.exe" "$@" 2>>"$work/wine.err" | tr -d '\r' >"$work/obj-windows.txt"
        same_numbers "$work/obj-linux.txt" "$work/obj-windows.txt" || { echo "     shape $index differs"; return 1; }
    done
}
# check_shapes LINUX-BUILD-FOLDER
check_shapes() {
    linux_shapes="${TESSAVIRON_LINUX_BUILD:-$1}/tessaviron_shapes"
    if [ ! -x "$linux_shapes" ]; then
        echo "skip the shapes against the Linux build's: no $linux_shapes"
        exit 77
    fi
    check "the shapes built on Windows match the Linux build's" same_shapes
}

# check_shape_sheet SHEET: the sheet of every shape drawn on Windows is the
# committed one (its path coordinates may be a tenth of a pixel off, as on
# Linux), and the listing at the sheet's pose is the committed shapes.txt
# beside it, line for line.
check_shape_sheet() {
    if wine "$build/tessaviron_shapes.exe" --check-sheet "$(to_windows "$1")" 2>"$work/sheet.err"; then
        pass "the shape sheet drawn on Windows is docs/shapes.svg"
    else
        cat "$work/sheet.err"
        fail "the shape sheet drawn on Windows is docs/shapes.svg"
    fi
    wine "$build/tessaviron_shapes.exe" --sheet-pose 2>>"$work/wine.err" | tr -d '\r' >"$work/listing.txt"
    check "the shape listing on Windows is docs/shapes.txt" \
        cmp -s "$work/listing.txt" "$(dirname "$1")/shapes.txt"
}

# check_saver PROGRAM ENDING: the screensaver (tessaviron_saver.exe or
# tessaviron.scr) at the default settings, ended by a key (/s: full screen,
# blue), a click (/S), a turn of the wheel (/s) or a move (no argument runs
# like /s; a 3-pixel move does not end it, a 10-pixel one does); it writes
# no settings file.
check_saver() {
    program=$1
    ending=$2
    rm -f "$settings_file"
    xdotool mousemove 400 300
    case $ending in
    key) start "$program" /s ;;
    click) start "$program" /S ;;
    move) start "$program" ;;
    wheel) start "$program" /s ;;
    esac
    what="$program ${ending}"
    program_window "$what: no window" || return 0
    check "$what: the scene is drawn" wait_lit "$w"
    if [ "$ending" = key ]; then
        geometry=$(xdotool getwindowgeometry "$w" | sed -n 's/^ *Geometry: //p')
        check "$program /s: full screen ($geometry)" test "$geometry" = 1280x1024
        check "$program /s: blue at the default hue" test "$(hue_of "$w")" = blue
    fi
    case $ending in
    key) until_ended press_key ;;
    click) until_ended click ;;
    wheel) until_ended turn_wheel ;;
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
    check "$what: the screensaver writes no settings file" test ! -e "$settings_file"
}

# check_saver_loses_focus PROGRAM: the screensaver (/s, full screen) while
# another program's window makes itself active (tests/windows/focus_taker):
# the screensaver ends at once with status 0 (waited for 20 s at most).
check_saver_loses_focus() {
    program=$1
    rm -f "$settings_file"
    start "$program" /s
    program_window "$program /s: no window" || return 0
    check "$program /s: the scene is drawn" wait_lit "$w"
    stop="$work/stop-taker"
    wine "$build/tests/windows/focus_taker.exe" "$(to_windows "$stop")" >"$work/taker.out" 2>&1 &
    taker=$!
    finish 20
    touch "$stop"
    wait "$taker" 2>/dev/null || true
    check "$program /s: another window taking the focus ends it with status 0 ($status)" test "$status" = 0
}

# check_configure SWITCH: the configure box, a window titled Tessaviron that
# stays until Enter, then status 0.
check_configure() {
    switch=$1
    start tessaviron_saver.exe "$switch"
    program_window "$switch: no box" || return 0
    check "$switch shows the box (a window titled Tessaviron)" running
    until_ended xdo windowfocus --sync "$w" key Return
    finish 10
    check "$switch: Enter closes it with status 0" test "$status" = 0
}

# Preview: no window of that number exits at once; the picture inside a host
# program's window, in both spellings, and the end with that window, at the
# default settings (tests/windows/preview_pixels.sh).
check_preview_without_window() {
    start tessaviron_saver.exe /p 1234
    finish 30
    check "/p 1234 exits 0 at once" test "$status" = 0
}
check_preview_in_host() {
    rm -f "$settings_file"
    sh "$(dirname "$0")/preview_pixels.sh" "$build" || failures=$((failures + 1))
}

# The app: Esc saves the settings (CRLF, 17 keys); the screensaver then
# shows that look, red where the defaults are blue. Hue 200 (blue) goes to 2
# (red) with 27 presses of ], and Page Up raises the speed from 35 to 37.5.
check_app_settings() {
    rm -f "$settings_file"
    start tessaviron.exe
    program_window "tessaviron.exe: no window" || return 0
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
    start tessaviron_saver.exe /s
    w=$(window_named Tessaviron)
    if [ -n "$w" ] && wait_lit "$w"; then
        check "the screensaver shows the hue the app saved" test "$(hue_of "$w")" = red
    else
        fail "the screensaver with the saved settings: no scene"
    fi
    until_ended press_key
    finish 10
    rm -f "$settings_file"
}

# wait_hue WINDOW COLOUR: waits (while the program runs, 20 s at most) until
# the scene leans to that colour.
wait_hue() {
    i=0
    while running && [ $i -lt 100 ]; do
        [ "$(hue_of "$1")" = "$2" ] && return 0
        sleep 0.2
        i=$((i + 1))
    done
    return 1
}

# The app ended by a logoff: tests/windows/session_end.exe sends its window
# WM_QUERYENDSESSION and WM_ENDSESSION and then ends its process, as the
# system does once every program has handled them. The hue set in the run
# (27 presses of ], red) is saved.
check_session_end() {
    rm -f "$settings_file"
    start tessaviron.exe
    program_window "tessaviron.exe: no window" || return 0
    check "tessaviron.exe: the scene is drawn" wait_lit "$w"
    xdo windowfocus --sync "$w" key --delay 20 --repeat 27 bracketright || true
    check "tessaviron.exe shows the new hue" wait_hue "$w" red
    wine "$build/tests/windows/session_end.exe" Tessaviron >"$work/session_end.out" 2>&1 || true
    check "session_end.exe ends the session for it" grep -q ended "$work/session_end.out"
    finish 10
    check "tessaviron.exe has ended" test "$status" != running
    cr=$(printf '\r')
    check "the hue is saved at the session's end" sh -c "grep -q '^hue=2$cr\$' '$settings_file'"
    rm -f "$settings_file"
}

# A settings file that another program holds, shared with no one, while the
# app starts (tests/windows/file_locker.exe) cannot be read: the app runs at
# the defaults, and at its end, the file free again, does not save over it.
check_locked_at_start() {
    printf 'speed=-40\r\nhue=2\r\n' >"$settings_file"
    wine "$build/tests/windows/file_locker.exe" "$(to_windows "$settings_file")" >"$work/locker.out" 2>&1 &
    locker=$!
    i=0
    while ! grep -q locked "$work/locker.out" 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
    check "file_locker.exe holds the settings file" grep -q locked "$work/locker.out"
    start tessaviron.exe
    w=$(window_named Tessaviron)
    if [ -z "$w" ]; then
        fail "tessaviron.exe: no window"
        kill "$locker" 2>/dev/null || true
        finish 1
        return
    fi
    # The settings are read before the window opens: the file can be let go.
    kill "$locker" 2>/dev/null || true
    wait "$locker" 2>/dev/null || true
    check "tessaviron.exe runs at the defaults (blue)" wait_hue "$w" blue
    xdo windowfocus --sync "$w" key --delay 20 --repeat 5 bracketright || true
    until_ended xdo windowfocus --sync "$w" key Escape
    finish 10
    check "tessaviron.exe: Esc ends it with status 0" test "$status" = 0
    check "the file held at its start is as it was" \
        sh -c "printf 'speed=-40\r\nhue=2\r\n' | cmp -s - '$settings_file'"
    rm -f "$settings_file"
}

# The installer, silent, installing again into another folder and once more
# into the remembered one, and its uninstaller.
check_installer() {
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
    if timeout 120 wine "$installer" /S >"$work/installer.out" 2>&1; then
        pass "the installer runs"
    else
        cat "$work/installer.out"
        fail "the installer runs"
    fi
    check "it installs the app, its README, the .scr in System32 and a Start-menu entry" installed
    check "it registers its uninstaller" registered
    # Into another folder (/D= takes the rest of the command line, spaces
    # and all): the copy in the first folder goes; then once more without a
    # folder: the installer offers the one it installed into last.
    other="$WINEPREFIX/drive_c/Program Files/My Tess dir"
    timeout 120 wine "$installer" /S '/D=C:\Program' 'Files\My' 'Tess' 'dir' >>"$work/installer.out" 2>&1 || true
    check "installing into another folder installs there" test -f "$other/tessaviron.exe"
    check "and removes the copy in the first folder" test ! -e "$program_files"
    timeout 120 wine "$installer" /S >>"$work/installer.out" 2>&1 || true
    check "installing again without a folder keeps the last one" \
        sh -c "test -f '$other/uninstall.exe' && test ! -e '$program_files'"
    check "the uninstall entry names the folder" \
        sh -c "wine reg query '$uninstall_key' /v InstallLocation 2>/dev/null | grep -q 'My Tess dir'"
    timeout 120 wine "$other/uninstall.exe" /S >"$work/uninstaller.out" 2>&1 || true
    program_files=$other
    check "the uninstaller removes all of it" gone
}

case $check_name in
imports) check_imports "$@" ;;
program_files) check_program_files ;;
zip) check_zip ;;
shapes) check_shapes "$@" ;;
shape_sheet) check_shape_sheet "$@" ;;
saver) check_saver "$@" ;;
saver_loses_focus) check_saver_loses_focus "$@" ;;
configure) check_configure "$@" ;;
preview_without_window) check_preview_without_window ;;
preview_in_host) check_preview_in_host ;;
app_settings) check_app_settings ;;
session_end) check_session_end ;;
locked_at_start) check_locked_at_start ;;
installer) check_installer ;;
*) echo "no check named $check_name" >&2; exit 2 ;;
esac
[ "$failures" -eq 0 ]
