# The X servers of the tests and the scripts, started one way: with
# -displayfd the server itself takes the first free display number (it holds
# the lock file, so two servers started at the same moment never share one)
# and writes the number to a file descriptor once it accepts clients;
# -noreset keeps it from resetting, and dropping the connections that arrive
# meanwhile, whenever its last client leaves.
# Sourced by the test scripts; tests/e2e_util.cpp runs exec_x_server through
# sh for the end-to-end tests' servers.
#
# exec_x_server NUMBER-FILE SERVER [ARGUMENTS...]: becomes the server (exec,
#   so that its process is the caller's child), writing its display number
#   and a newline to NUMBER-FILE.
# start_private_x_server SERVER [ARGUMENTS...]: starts the server in the
#   background, waits for its number (30 s at most), sets and exports DISPLAY
#   and sets xvfb_pid; returns 1 when the server ended first or gave none.
# start_private_xvfb [SCREEN]: that with Xvfb, one screen (1280x1024x24 unless
#   given) and no TCP port.
exec_x_server() {
    _number_file=$1
    shift
    exec "$@" -displayfd 3 -noreset 3>"$_number_file"
}

start_private_x_server() {
    xvfb_pid=""
    _numbered=$(mktemp)
    exec_x_server "$_numbered" "$@" >/dev/null 2>&1 &
    _server=$!
    _tries=0
    while kill -0 "$_server" 2>/dev/null && [ $_tries -lt 300 ]; do
        # The number counts once its newline is there (the "." keeps the
        # newline from being stripped).
        _number=$(cat "$_numbered"; echo .)
        _number=${_number%"
."}
        case $_number in
        '' | *[!0-9]*) ;;
        *)
            rm -f "$_numbered"
            xvfb_pid=$_server
            DISPLAY=":$_number"
            export DISPLAY
            return 0
            ;;
        esac
        sleep 0.1
        _tries=$((_tries + 1))
    done
    kill "$_server" 2>/dev/null
    wait "$_server" 2>/dev/null
    rm -f "$_numbered"
    echo "the X server $1 did not start" >&2
    return 1
}

start_private_xvfb() {
    start_private_x_server Xvfb -screen 0 "${1:-1280x1024x24}" -nolisten tcp
}
