#!/bin/bash
# Input soak: runs the real app under an X server for a given time with random
# input (every mapped key, F11 and Esc included, held camera keys, mouse
# movement, window resizes). Esc ends a run and the app is started again with
# the file it saved. Then the screensaver is started again and again and ended
# by each of its exits. Meant for a sanitizer build (-DTESSAVIRON_SANITIZE=ON).
#
# Fails on: a crash or non-zero exit, any sanitizer report, resident memory
# that grows by more than 5 % between the end of a run's warm-up and its end,
# a saved settings file that does not hold every key once with every value in
# its range (checked by soak_check with the app's own table and loader), and
# a screensaver that writes the file or misses an exit.
#
# Usage: tools/soak.sh [--seconds N] [--saver-seconds N] [--run-seconds N]
#                      [--build DIR] [--seed N]
#   --seconds N        time for the app, default 120
#   --saver-seconds N  time for the screensaver, default 30
#   --run-seconds N    each app run lasts N to 2N s of random input after its
#                      warm-up (10 s at least), default 30
#   --build DIR        build folder holding tessaviron, tessaviron_saver and soak_check;
#                      default build-sanitize, configured and built when missing
#   --seed N           seed of the random input, default from the clock
set -u
cd "$(dirname "$0")/.."
root=$(pwd)

app_seconds=120
saver_seconds=30
run_seconds=30
build=""
seed=$(( $(date +%s) % 32768 ))
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) app_seconds=$2; shift 2 ;;
    --saver-seconds) saver_seconds=$2; shift 2 ;;
    --run-seconds) run_seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "usage: tools/soak.sh [--seconds N] [--saver-seconds N] [--run-seconds N] [--build DIR] [--seed N]" >&2
       exit 2 ;;
    esac
done
RANDOM=$seed

if [ -z "$build" ]; then
    build=build-sanitize
    if [ ! -x "$build/tessaviron" ] || [ ! -x "$build/tessaviron_saver" ] || [ ! -x "$build/soak_check" ]; then
        CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DTESSAVIRON_SANITIZE=ON >/dev/null || exit 1
        cmake --build "$build" -j"$(nproc)" --target tessaviron tessaviron_saver soak_check >/dev/null || exit 1
    fi
fi
app="$build/tessaviron"
saver="$build/tessaviron_saver"
check="$build/soak_check"
for p in "$app" "$saver" "$check"; do
    [ -x "$p" ] || { echo "soak: $p not built" >&2; exit 1; }
done

# A small quarantine and a quick return of freed memory to the system keep the
# resident size of a sanitizer build close to what the program really holds,
# so that readings taken a minute apart can be compared. Options already set
# in the environment come later and win.
export ASAN_OPTIONS="quarantine_size_mb=16:allocator_release_to_os_interval_ms=500${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

work=$(mktemp -d /tmp/tessaviron-soak-XXXXXX)
home="$work/home"
mkdir -p "$home"
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    . "$root/tools/private_xvfb.sh"
    start_private_xvfb || exit 1
fi
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

# The GL driver (llvmpipe) now and then keeps the window buffers of an earlier
# size, colour and 4-sample, alive for a while after a resize, whoever the
# program is. Memory may therefore grow by 5 % plus one such pair of buffers
# at the largest size before the check fails.
driver_slack_kb=$((screen_w * screen_h * 4 * 4 * 2 / 1024))

failures=0
fail() {
    echo "soak: FAIL: $*"
    failures=$((failures + 1))
}

# Every key the app maps (xdotool names, from the app's own list), but Esc,
# which ends a run, and the eight camera keys, which are held rather than
# tapped; F12 and R are unmapped.
read -r -a tap_keys < <("$check" --keys tapped)
tap_keys+=(F12 r)
read -r -a camera_keys < <("$check" --keys held)

# The settings file: exactly the text the app saves for the values it holds
# (the header, then every key once), each value in its range, as the app's
# own table and loader see it.
check_settings_file() {
    "$check" --settings "$1" | tr '\n' ' '
    return "${PIPESTATUS[0]}"
}

sanitizer_report() {
    grep -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Undefined)" "$1" | head -3
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

# The smallest of ten readings over five seconds of a settled window.
settled_rss_kb() {
    local i v least=""
    for i in 1 2 3 4 5 6 7 8 9 10; do
        v=$(rss_kb "$1")
        [ -n "${SOAK_TRACE:-}" ] && echo "settled $v" >&2
        [ -n "$v" ] && { [ -z "$least" ] || [ "$v" -lt "$least" ]; } && least=$v
        sleep 0.5
    done
    echo "$least"
}

wait_for_window() {   # pid -> window id (empty when none within 60 s)
    local w="" i
    for i in $(seq 600); do
        w=$(xdotool search --onlyvisible --pid "$1" --name '^Tessaviron$' 2>/dev/null | head -1)
        [ -n "$w" ] && break
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    echo "$w"
}

wait_for_exit() {     # pid seconds -> exit status, or 124 when still running
    local i
    for i in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
        sleep 0.1
    done
    return 124
}

keys_sent=0 moves_sent=0 resizes_sent=0 holds_sent=0 escapes_sent=0
fullscreen_toggles=0

# The settings that decide how much a frame draws (bodies, their sizes, lens
# bodies, glow) are kept in a band: the soak follows each one as a count of
# steps from its start (the defaults) and turns a step up into a step down
# once the top of the band is reached. The warm-up of every run visits the top
# of the band, full screen, with both glow methods, so that the heaviest frame
# the soak ever asks for comes before the first memory reading.
#              setting       up      down   steps below  top of the band
band_rows=(   "density      equal   minus   5            10"
              "size_max     i       k       16           15"
              "size_min     u       j       5            8"
              "render_dist  x       z       10           16"
              "mag_count    b       p       0            6"
              "glass_count  1       2       0            6"
              "mirror_count 3       4       0            6"
              "glow         o       l       9            11")
declare -A band_up band_down band_floor band_top band_at key_setting key_is_up
for row in "${band_rows[@]}"; do
    read -r name up down below top <<<"$row"
    band_up[$name]=$up band_down[$name]=$down band_floor[$name]=$((-below)) band_top[$name]=$top
    band_at[$name]=0
    key_setting[$up]=$name key_is_up[$up]=1
    key_setting[$down]=$name key_is_up[$down]=0
done

# The key actually sent for a tapped key $1, keeping its setting in the band.
banded_key() {
    local k=$1 name=${key_setting[$1]:-}
    if [ -z "$name" ]; then echo "$k"; return; fi
    if [ "${key_is_up[$k]}" = 1 ] && [ "${band_at[$name]}" -ge "${band_top[$name]}" ]; then
        k=${band_down[$name]}
    fi
    echo "$k"
}

# Switches flipped by a key, followed as the number of flips.
declare -A flips=([F1]=0 [F2]=0 [F3]=0 [m]=0 [n]=0 [space]=0)

# Follows the step of a key that has been sent.
follow_key() {
    local name=${key_setting[$1]:-}
    [ -n "${flips[$1]:-}" ] && flips[$1]=$((flips[$1] + 1))
    [ -z "$name" ] && return
    if [ "${key_is_up[$1]}" = 1 ]; then
        band_at[$name]=$((band_at[$name] + 1))
    elif [ "${band_at[$name]}" -gt "${band_floor[$name]}" ]; then
        band_at[$name]=$((band_at[$name] - 1))
    fi
}

# One batch of random events for window $1, run as one xdotool command.
send_batch() {
    local w=$1 args=() n r k
    for n in $(seq 12); do
        r=$((RANDOM % 100))
        if [ $r -lt 62 ]; then
            k=$(banded_key "${tap_keys[$((RANDOM % ${#tap_keys[@]}))]}")
            follow_key "$k"
            [ "$k" = F11 ] || [ "$k" = f ] && fullscreen_toggles=$((fullscreen_toggles + 1))
            args+=(key --delay 15 "$k")
            keys_sent=$((keys_sent + 1))
        elif [ $r -lt 72 ]; then
            k=${camera_keys[$((RANDOM % ${#camera_keys[@]}))]}
            args+=(keydown "$k" sleep "0.$((RANDOM % 4 + 1))" keyup "$k")
            holds_sent=$((holds_sent + 1))
        elif [ $r -lt 95 ]; then
            args+=(mousemove $((RANDOM % screen_w)) $((RANDOM % screen_h)) sleep 0.02)
            moves_sent=$((moves_sent + 1))
        else
            # Never exactly the screen size, which is how full screen is told.
            args+=(windowsize "$w" $((RANDOM % (screen_w - 160) + 160)) $((RANDOM % (screen_h - 120) + 120)))
            resizes_sent=$((resizes_sent + 1))
        fi
    done
    xdotool windowfocus "$w" >/dev/null 2>&1
    xdotool "${args[@]}" >/dev/null 2>&1
}

is_full_screen() {
    [ "$(xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry:/ { print $2 }')" = "${screen_w}x${screen_h}" ]
}

# Leaves full screen, takes the banded settings back to their start and the
# switches to their start values, brings the window to 1100 x 760 and lets it
# settle, so that memory is always read in the same state.
settle_window() {
    local w=$1 name k back=()
    for name in "${!band_at[@]}"; do
        while [ "${band_at[$name]}" -gt 0 ]; do back+=("${band_down[$name]}"); band_at[$name]=$((band_at[$name] - 1)); done
        while [ "${band_at[$name]}" -lt 0 ]; do back+=("${band_up[$name]}"); band_at[$name]=$((band_at[$name] + 1)); done
    done
    for k in "${!flips[@]}"; do
        [ $((flips[$k] % 2)) -eq 1 ] && back+=("$k")
        flips[$k]=0
    done
    if [ ${#back[@]} -gt 0 ]; then
        xdotool windowfocus "$w" >/dev/null 2>&1
        xdotool key --delay 20 "${back[@]}" >/dev/null 2>&1
        keys_sent=$((keys_sent + ${#back[@]}))
    fi
    if is_full_screen "$w"; then
        xdotool windowfocus "$w" >/dev/null 2>&1
        xdotool key F11 >/dev/null 2>&1
        keys_sent=$((keys_sent + 1)) fullscreen_toggles=$((fullscreen_toggles + 1))
        sleep 1.5
    fi
    xdotool windowsize "$w" $((screen_w - 1)) $((screen_h - 1)) sleep 1 windowsize "$w" 300 200 sleep 1 \
        windowsize "$w" 1100 760 >/dev/null 2>&1
    resizes_sent=$((resizes_sent + 3))
    sleep 3
}

# The start of every run: full screen at the top of the band with the legacy
# glow and then with bloom, the readout and multicolour switched both ways,
# back down to where the band was, then the largest window sizes.
warm_up_tour() {
    local w=$1 name ups=() downs=() i steps
    for name in "${!band_at[@]}"; do
        steps=$((band_top[$name] - band_at[$name]))
        for ((i = 0; i < steps; i++)); do ups+=("${band_up[$name]}"); downs+=("${band_down[$name]}"); done
    done
    xdotool windowfocus "$w" >/dev/null 2>&1
    if ! is_full_screen "$w"; then
        xdotool key F11 sleep 1.5 >/dev/null 2>&1
        keys_sent=$((keys_sent + 1)) fullscreen_toggles=$((fullscreen_toggles + 1))
    fi
    xdotool key --delay 20 F3 "${ups[@]}" sleep 3 key --delay 300 F3 F1 F1 m m sleep 3 \
        key --delay 20 "${downs[@]}" sleep 1 key F11 sleep 1.5 >/dev/null 2>&1
    xdotool windowsize "$w" $((screen_w - 1)) $((screen_h - 1)) sleep 1 windowsize "$w" 640 480 sleep 1 \
        windowsize "$w" $((screen_w - 1)) 300 sleep 1 windowsize "$w" 300 $((screen_h - 1)) sleep 1 \
        windowsize "$w" 1100 760 sleep 1 >/dev/null 2>&1
    keys_sent=$((keys_sent + 7 + ${#ups[@]} + ${#downs[@]})) resizes_sent=$((resizes_sent + 5))
    fullscreen_toggles=$((fullscreen_toggles + 1))
}

# ---- the app ---------------------------------------------------------------
echo "soak: seed $seed, app ${app_seconds} s, screensaver ${saver_seconds} s, display $DISPLAY"
app_start=$(date +%s)
app_end=$((app_start + app_seconds))
runs=0
memory_report=""
while [ "$(date +%s)" -lt "$app_end" ] || [ $runs -eq 0 ]; do
    runs=$((runs + 1))
    out="$work/app.$runs"
    HOME="$home" "$app" >"$out.out" 2>"$out.err" </dev/null &
    app_pid=$!
    w=$(wait_for_window $app_pid)
    if [ -z "$w" ]; then
        fail "run $runs: no window"; sed -n 1,20p "$out.err"; break
    fi
    warm_up_tour "$w"
    # After its warm-up, a run takes a random 1..2 run lengths, or what is
    # left of the soak (10 s at least): a third before the first memory
    # reading, the rest before the last.
    now=$(date +%s)
    left=$((app_end - now))
    length=$((run_seconds + RANDOM % (run_seconds + 1)))
    [ $length -gt $left ] && length=$left
    [ $length -lt 10 ] && length=10
    run_end=$((now + length))
    warm_end=$((now + length / 3))
    while [ "$(date +%s)" -lt "$warm_end" ] && kill -0 $app_pid 2>/dev/null; do send_batch "$w"; done
    rss_before=""
    if kill -0 $app_pid 2>/dev/null; then settle_window "$w"; rss_before=$(settled_rss_kb $app_pid); fi
    checkpoints=""
    next_check=$(($(date +%s) + 25))
    while [ "$(date +%s)" -lt "$run_end" ] && kill -0 $app_pid 2>/dev/null; do
        send_batch "$w"
        if [ "$(date +%s)" -ge "$next_check" ] && [ $((run_end - next_check)) -gt 15 ]; then
            settle_window "$w"; checkpoints="$checkpoints $(settled_rss_kb $app_pid)"
            next_check=$(($(date +%s) + 25))
        fi
    done
    rss_after=""
    if kill -0 $app_pid 2>/dev/null; then settle_window "$w"; rss_after=$(settled_rss_kb $app_pid); fi

    if ! kill -0 $app_pid 2>/dev/null; then
        wait $app_pid; status=$?
        fail "run $runs: the app ended by itself with status $status"
    else
        for attempt in 1 2 3 4 5; do
            xdotool windowfocus "$w" >/dev/null 2>&1
            xdotool key Escape >/dev/null 2>&1
            escapes_sent=$((escapes_sent + 1))
            wait_for_exit $app_pid 12; status=$?
            [ $status -ne 124 ] && break
        done
        if [ $status -eq 124 ]; then
            fail "run $runs: Esc did not end the app"; kill -9 $app_pid; wait $app_pid 2>/dev/null
        elif [ $status -ne 0 ]; then
            fail "run $runs: exit status $status"
        fi
    fi
    app_pid=""
    report=$(sanitizer_report "$out.err")
    [ -n "$report" ] && { fail "run $runs: sanitizer report"; sed -n 1,60p "$out.err"; }
    if [ ! -f "$home/.tessaviron" ]; then
        fail "run $runs: no settings file after exit"
    elif ! bad=$(check_settings_file "$home/.tessaviron"); then
        fail "run $runs: settings file:$bad"; cat "$home/.tessaviron"
    fi
    if [ -n "$rss_before" ] && [ -n "$rss_after" ]; then
        memory_report="$memory_report run $runs: ${rss_before}${checkpoints:+ (}${checkpoints# }${checkpoints:+)} -> ${rss_after} kB;"
        if [ $((rss_after * 100)) -gt $((rss_before * 105 + driver_slack_kb * 100)) ]; then
            fail "run $runs: resident memory grew from $rss_before kB to $rss_after kB"
        fi
    fi
done
app_minutes=$(awk -v s=$(($(date +%s) - app_start)) 'BEGIN { printf "%.1f", s / 60 }')
echo "soak: app: $runs runs in $app_minutes min; sent $keys_sent key taps ($fullscreen_toggles" \
     "fullscreen toggles), $holds_sent held camera keys, $moves_sent mouse moves," \
     "$resizes_sent resizes, $escapes_sent Esc"
echo "soak: resident memory after warm-up (checkpoints) -> at the end of each run, allowed growth" \
     "5 % + ${driver_slack_kb} kB:$memory_report"

# ---- the screensaver -------------------------------------------------------
[ -f "$home/.tessaviron" ] || printf 'mag_count=3\nglass_count=3\nmirror_count=3\n' > "$home/.tessaviron"
cp "$home/.tessaviron" "$work/saved_by_app"
saver_start=$(date +%s)
saver_end=$((saver_start + saver_seconds))
saver_runs=0
exits_by=""
while [ "$(date +%s)" -lt "$saver_end" ] || [ $saver_runs -eq 0 ]; do
    saver_runs=$((saver_runs + 1))
    out="$work/saver.$saver_runs"
    x0=$((RANDOM % (screen_w - 100) + 50)) y0=$((RANDOM % (screen_h - 100) + 50))
    xdotool mousemove $x0 $y0 >/dev/null 2>&1
    switches=("" /s /S -s abc)
    switch=${switches[$((RANDOM % ${#switches[@]}))]}
    HOME="$home" "$saver" $switch >"$out.out" 2>"$out.err" </dev/null &
    app_pid=$!
    w=$(wait_for_window $app_pid)
    if [ -z "$w" ]; then
        fail "screensaver run $saver_runs: no window"; sed -n 1,20p "$out.err"; kill -9 $app_pid 2>/dev/null
        wait $app_pid 2>/dev/null; app_pid=""; break
    fi
    sleep "$((RANDOM % 2 + 1)).$((RANDOM % 10))"
    # Small moves must not end it. The reference is where the pointer was when
    # the saver started (it leaves the pointer there), so moves within 3
    # pixels of that place stay within 6 of the reference.
    for n in 1 2 3; do
        xdotool mousemove $((x0 + RANDOM % 7 - 3)) $((y0 + RANDOM % 7 - 3)) sleep 0.3 >/dev/null 2>&1
        moves_sent=$((moves_sent + 1))
    done
    sleep 0.5
    if ! kill -0 $app_pid 2>/dev/null; then
        wait $app_pid; status=$?
        fail "screensaver run $saver_runs: ended by itself or by a small move (status $status)"
        app_pid=""; continue
    fi
    case $((RANDOM % 5)) in
    0) exit_by=key;     xdotool key "${tap_keys[$((RANDOM % ${#tap_keys[@]}))]}" >/dev/null 2>&1 ;;
    1) exit_by=shift;   xdotool keydown Shift_L sleep 0.3 keyup Shift_L >/dev/null 2>&1 ;;
    2) exit_by=click;   xdotool click $((RANDOM % 3 + 1)) >/dev/null 2>&1 ;;
    3) exit_by=move;    xdotool mousemove $((x0 + 10 + RANDOM % 40)) $y0 >/dev/null 2>&1 ;;
    4) exit_by=drift;   xdotool mousemove $x0 $y0 >/dev/null 2>&1
                        for n in 1 2 3 4 5 6 7; do xdotool mousemove_relative -- 0 -2 sleep 0.1 >/dev/null 2>&1; done ;;
    esac
    wait_for_exit $app_pid 20; status=$?
    if [ $status -eq 124 ]; then
        fail "screensaver run $saver_runs: did not end on $exit_by"; kill -9 $app_pid; wait $app_pid 2>/dev/null
    elif [ $status -ne 0 ]; then
        fail "screensaver run $saver_runs: exit status $status after $exit_by"
    fi
    app_pid=""
    exits_by="$exits_by $exit_by"
    report=$(sanitizer_report "$out.err")
    [ -n "$report" ] && { fail "screensaver run $saver_runs: sanitizer report"; sed -n 1,60p "$out.err"; }
    cmp -s "$home/.tessaviron" "$work/saved_by_app" || fail "screensaver run $saver_runs: changed the settings file"
    [ -n "$(ls -A "$home" | grep -v '^\.tessaviron$')" ] && fail "screensaver run $saver_runs: left files: $(ls -A "$home")"
done
echo "soak: screensaver: $saver_runs runs ended by:$exits_by"
if [ $failures -ne 0 ]; then
    echo "soak: $failures failures"
    exit 1
fi
echo "soak: no crash, no sanitizer report, memory flat, every saved file whole"
