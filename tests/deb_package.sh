#!/bin/sh
# The Debian package of a build, as a user gets it: cpack -G DEB makes
# tessaviron_VERSION_ARCH.deb with the right control fields, exactly the
# expected files with Debian's modes and owners, dependencies that name the
# package of every library the programs link (and no screensaver daemon,
# which it only suggests), the icon at every hicolor size, and no lintian
# errors nor any line about the icon (when lintian is there).
# The programs unpacked from it start on a virtual X server of the test's
# own: the saver draws into a window given by --window-id, and the app shows
# its first frame and saves its settings when ended by SIGTERM.
# Usage: deb_package.sh BUILD_DIR VERSION CPACK
# Exits with 77 (skipped) when a tool it needs is missing.
set -u
build=$1
version=$2
cpack=$3

for tool in "$cpack" dpkg dpkg-deb dpkg-shlibdeps readelf ldd Xvfb xmessage xdotool import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool not found"
        exit 77
    fi
done

tmp=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    for pid in $pids; do wait "$pid" 2>/dev/null; done
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# --- The package --------------------------------------------------------
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FAILED: cpack -G DEB"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$tmp/out/tessaviron_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
    echo "FAILED: no $(basename "$deb"); cpack made:"
    ls "$tmp/out"
    exit 1
fi
echo "made $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
# names FIELD...: the package names a relation field lists, one a line,
# alternatives included, without their version conditions.
names() {
    for name in "$@"; do field "$name"; done | sed 's/[,|]/\n/g' | sed 's/(.*//; s/[[:space:]]//g'
}

# Control fields: name, value the field must match (an extended regular
# expression over the whole field).
while read -r name pattern; do
    value=$(field "$name")
    printf '%s\n' "$value" | grep -Eqx -- "$pattern" || fail "$name is '$value', expected /$pattern/"
done <<EOF
Package      tessaviron
Version      $(printf '%s' "$version" | sed 's/\./\\./g')
Architecture $arch
Section      x11
Priority     optional
Maintainer   [^<>]*[^ <>] <[^<>@ ]+@[^<>@ ]+>
EOF
# The description: a summary line and an extended text under it.
[ "$(field Description | wc -l)" -ge 3 ] || fail "the description has no extended text"

# The screensaver daemons are suggested or recommended, never required.
for daemon in xscreensaver xscreensaver-gl mate-screensaver; do
    names Recommends Suggests | grep -qx -- "$daemon" || fail "$daemon is neither recommended nor suggested"
    names Pre-Depends Depends | grep -qx -- "$daemon" && fail "$daemon is required: $(field Depends)"
done

# The files, with their modes and owners; every folder is drwxr-xr-x root/root.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$tmp/files"
dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root") { print $1, $2, $6 }' \
    >"$tmp/odd_dirs"
sort >"$tmp/expected" <<'EOF'
-rwxr-xr-x root/root ./usr/bin/tessaviron
-rwxr-xr-x root/root ./usr/bin/tessaviron_saver
-rwxr-xr-x root/root ./usr/libexec/xscreensaver/tessaviron_saver
-rw-r--r-- root/root ./usr/share/xscreensaver/config/tessaviron_saver.xml
-rw-r--r-- root/root ./usr/share/applications/org.tessaviron.Tessaviron.desktop
-rw-r--r-- root/root ./usr/share/applications/screensavers/tessaviron.desktop
-rw-r--r-- root/root ./usr/share/metainfo/org.tessaviron.Tessaviron.metainfo.xml
-rw-r--r-- root/root ./usr/share/man/man6/tessaviron.6.gz
-rw-r--r-- root/root ./usr/share/man/man6/tessaviron_saver.6.gz
-rw-r--r-- root/root ./usr/share/doc/tessaviron/copyright
-rw-r--r-- root/root ./usr/share/doc/tessaviron/changelog.gz
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/org.tessaviron.Tessaviron.svg
EOF
for size in 16 22 24 32 48 64 128 256; do
    echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/org.tessaviron.Tessaviron.png"
done | sort -o "$tmp/expected" - "$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" >"$tmp/files.diff" || { cat "$tmp/files.diff"; fail "the file list differs"; }
[ -s "$tmp/odd_dirs" ] && { cat "$tmp/odd_dirs"; fail "folders with other modes or owners"; }

root="$tmp/root"
dpkg -x "$deb" "$root" || { echo "FAILED: dpkg -x"; exit 1; }
for page in tessaviron tessaviron_saver; do
    gzip -dc "$root/usr/share/man/man6/$page.6.gz" | head -1 | grep -q '^\.TH ' ||
        fail "$page.6.gz is not a compressed manual page"
done
gzip -dc "$root/usr/share/doc/tessaviron/changelog.gz" | head -1 |
    grep -q "^tessaviron ($(printf '%s' "$version" | sed 's/\./\\./g')) " ||
    fail "the changelog's entry is not for version $version"
cmp -s "$root/usr/bin/tessaviron_saver" "$root/usr/libexec/xscreensaver/tessaviron_saver" ||
    fail "the two copies of the saver differ"
for program in usr/bin/tessaviron usr/bin/tessaviron_saver; do
    readelf -S "$root/$program" | grep -Eq ' \.(symtab|debug_[a-z]+) ' && fail "$program is not stripped"
done

# Every library a program links directly comes from a package it depends on.
depends=$(names Depends)
for program in usr/bin/tessaviron usr/bin/tessaviron_saver; do
    readelf -d "$root/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$tmp/needed"
    [ -s "$tmp/needed" ] || fail "$program links no libraries?"
    while read -r library; do
        path=$(ldd "$root/$program" | awk -v l="$library" '$1 == l { print $3 }')
        owner=""
        # Libraries the dynamic linker finds in /lib are listed by dpkg under /usr/lib or
        # the other way round, on systems with /lib a link to /usr/lib.
        for candidate in "$path" "/usr$path" "${path#/usr}"; do
            [ -n "$owner" ] || owner=$(dpkg -S "$candidate" 2>/dev/null | sed -n '1s/[:,].*//p')
        done
        if [ -z "$owner" ]; then
            fail "$program: no package owns $library ($path)"
        elif ! printf '%s\n' "$depends" | grep -qx -- "$owner"; then
            fail "$program links $library from $owner, which is not in Depends: $(field Depends)"
        fi
    done <"$tmp/needed"
done
echo "Depends: $(field Depends)"

if command -v lintian >/dev/null 2>&1; then
    lintian -I "$deb" >"$tmp/lintian.log" 2>&1
    cat "$tmp/lintian.log"
    grep -q '^E:' "$tmp/lintian.log" && fail "lintian reports errors"
    # The menu entries name an icon that the package installs.
    grep -q 'icon' "$tmp/lintian.log" && fail "lintian reports on the icon"
else
    echo "lintian not found: the package's lint is not checked"
fi

# --- The unpacked programs on a virtual X server --------------------------
# Each wait below ends as soon as its condition holds; the limit only keeps a
# broken run from hanging.
. "$(dirname "$0")/../tools/private_xvfb.sh"
start_private_xvfb || { echo "FAILED: Xvfb did not start"; exit 1; }
pids="$pids $xvfb_pid"
mkdir "$tmp/home"

# lit_pixels WINDOW: the number of pixels of the window with a colour channel
# above 40 of 255.
lit_pixels() {
    import -window "$1" "$tmp/shot.png" 2>/dev/null &&
        convert "$tmp/shot.png" -grayscale Brightness -threshold 15.7% -format '%[fx:round(mean*w*h)]' info:
}

# wait_for_lit WINDOW PID: waits while PID runs until the window shows more
# than 30 lit pixels; returns 1 when it never does.
wait_for_lit() {
    tries=0
    while kill -0 "$2" 2>/dev/null && [ $tries -lt 300 ]; do
        [ "$(lit_pixels "$1")" -gt 30 ] 2>/dev/null && return 0
        sleep 0.2
        tries=$((tries + 1))
    done
    return 1
}

# find_window NAME [PID]: the id of the visible window titled NAME (of PID).
find_window() {
    tries=0
    while [ $tries -lt 300 ]; do
        id=$(xdotool search --all --onlyvisible ${2:+--pid "$2"} --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
        tries=$((tries + 1))
    done
    return 1
}

# A black window standing in for a screensaver daemon's.
xmessage -geometry 400x300+20+20 -title tessaviron-host -bg black -fg black \
    -xrm '*borderColor: black' -xrm '*shadowWidth: 0' ' ' &
host_pid=$!
pids="$pids $host_pid"
host=$(find_window tessaviron-host) || { echo "FAILED: the host window did not show up"; exit 1; }
[ "$(lit_pixels "$host")" -eq 0 ] || fail "the host window is not black before the saver draws"

HOME="$tmp/home" "$root/usr/bin/tessaviron_saver" --window-id "$host" >"$tmp/saver.log" 2>&1 &
saver_pid=$!
pids="$pids $saver_pid"
if wait_for_lit "$host" "$saver_pid"; then
    echo "the saver drew into window $host"
else
    cat "$tmp/saver.log"
    fail "the saver drew nothing into the window given by --window-id"
fi
kill -TERM "$saver_pid" 2>/dev/null
wait "$saver_pid"
status=$?
# The saver ends by the daemon's SIGTERM itself, as XScreenSaver expects.
[ $status -eq 143 ] || { cat "$tmp/saver.log"; fail "the saver ended with status $status on SIGTERM"; }
[ -e "$tmp/home/.tessaviron" ] && fail "the saver wrote the settings file"

HOME="$tmp/home" "$root/usr/bin/tessaviron" >"$tmp/app.log" 2>&1 &
app_pid=$!
pids="$pids $app_pid"
if app=$(find_window Tessaviron "$app_pid"); then
    if wait_for_lit "$app" "$app_pid"; then
        echo "the app showed its first frame in window $app"
    else
        fail "the app's window stayed dark"
    fi
else
    fail "no window titled Tessaviron showed up"
fi
kill -TERM "$app_pid" 2>/dev/null
wait "$app_pid"
status=$?
[ $status -eq 0 ] || { cat "$tmp/app.log"; fail "the app ended with status $status on SIGTERM"; }
[ -s "$tmp/home/.tessaviron" ] || fail "the app saved no settings on SIGTERM"

[ $failures -eq 0 ] || exit 1
echo "the package passed"
