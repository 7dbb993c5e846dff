#!/bin/sh
# Installs the Debian packages that building and testing Tessaviron need,
# when some are missing. Uses apt-get as root, or through sudo; apt's output
# goes to a log file, named when it fails.
# Usage: tools/install_deps.sh [build|test|windows]
set -e
# file: CPack's Debian generator reads the programs' types with it.
packages="build-essential cmake pkg-config libglfw3-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev file"
if [ "${1:-build}" = windows ]; then
    # The Windows cross-build (tools/build_windows.sh): the mingw-w64 compiler,
    # dpkg-dev to unpack GLFW's source, GoogleTest's source, zip and nsis for
    # the zip and the installer, and for the tests under Wine: wine64, Xvfb,
    # xdotool, ImageMagick, unzip.
    packages="cmake g++-mingw-w64-x86-64-posix mingw-w64 dpkg-dev googletest zip unzip nsis"
    packages="$packages wine wine64 xvfb xauth xdotool x11-utils imagemagick"
elif [ "${1:-build}" = test ]; then
    # clang builds the fuzz target and the sanitizer suite; desktop-file-utils,
    # appstream and libxml2-utils validate the data files, librsvg2-bin renders
    # the shape sheet; Xorg with the dummy driver and xrandr give the
    # two-monitor test its screens; openbox, fluxbox, metacity and twm are
    # the window managers the programs are tested under; xscreensaver brings
    # the daemon's defaults that --add-to-xscreensaver starts a new
    # ~/.xscreensaver from; dpkg-dev (dpkg-shlibdeps) makes the Debian package
    # and lintian checks it.
    packages="$packages libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick"
    packages="$packages clang libclang-rt-14-dev"
    packages="$packages desktop-file-utils appstream libxml2-utils librsvg2-bin"
    packages="$packages x11-xserver-utils xserver-xorg-core xserver-xorg-video-dummy"
    packages="$packages openbox fluxbox metacity twm xscreensaver"
    packages="$packages dpkg-dev lintian"
fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
# sudo only for a user it lets in: one in Debian's sudo group (or admin or
# wheel), or one it needs no password from.
may_sudo() {
    command -v sudo >/dev/null 2>&1 || return 1
    id -nG | tr ' ' '\n' | grep -Eqx 'sudo|admin|wheel' || sudo -n true 2>/dev/null
}
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif may_sudo; then
    as_root="sudo"
else
    echo "missing packages:$missing" >&2
    echo "install them as root (the root password is asked): su -c 'sh tools/install_deps.sh ${1:-build}'" >&2
    exit 1
fi
echo "installing:$missing"
log=$(mktemp "${TMPDIR:-/tmp}/tessaviron-install-deps-XXXXXX.log")
if ! { $as_root apt-get update -qq &&
       DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq $missing; } >"$log" 2>&1; then
    tail -n 15 "$log" >&2
    echo "install_deps.sh: apt-get failed; its whole output is in $log" >&2
    exit 1
fi
rm -f "$log"
echo "installed:$missing"
