# Sourced by the test scripts: start_private_xvfb FIRST LAST [SCREEN] starts a
# virtual X server (Xvfb -noreset, so that it never resets and drops
# connections when its last client leaves; screen 1280x1024x24 unless given)
# on the first free display number from FIRST to LAST, sets DISPLAY and
# xvfb_pid, and returns 1 when none started. A number
# with a lock file or a socket is skipped; a server that ends before its lock
# file names it and it takes a client (another one started at the same moment
# won the number) is followed by a try on the next number.
start_private_xvfb() {
    xvfb_pid=""
    _n=$1
    while [ "$_n" -le "$2" ]; do
        if [ ! -e "/tmp/.X11-unix/X$_n" ] && [ ! -e "/tmp/.X$_n-lock" ]; then
            Xvfb ":$_n" -screen 0 "${3:-1280x1024x24}" -noreset -nolisten tcp >/dev/null 2>&1 &
            xvfb_pid=$!
            _tries=0
            while kill -0 "$xvfb_pid" 2>/dev/null && [ $_tries -lt 300 ]; do
                if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$_n-lock")" = "$xvfb_pid" ] &&
                    DISPLAY=":$_n" xdpyinfo >/dev/null 2>&1; then
                    DISPLAY=":$_n"
                    export DISPLAY
                    return 0
                fi
                sleep 0.1
                _tries=$((_tries + 1))
            done
            kill "$xvfb_pid" 2>/dev/null
            wait "$xvfb_pid" 2>/dev/null
            xvfb_pid=""
        fi
        _n=$((_n + 1))
    done
    echo "no virtual X server could be started on :$1 to :$2" >&2
    return 1
}
