#!/bin/sh
# Cross-builds the Windows programs on Debian with mingw-w64: tessaviron.exe,
# tessaviron_saver.exe and the same program as tessaviron.scr,
# tessaviron_shapes.exe and tessaviron_bench.exe, all statically linked, and
# the zip to hand out, tessaviron-VERSION-windows-x64.zip, with the installer
# tessaviron-VERSION-windows-x64-setup.exe beside it. Installs what is
# missing; fetches GLFW's source from the Debian archive and builds it once as
# a static library (kept in the build folder). With --tests it also builds
# GoogleTest and the test programs that tools/test_windows.sh runs under Wine.
# Usage: tools/build_windows.sh [--tests] [build-folder]   (default build-windows)
set -e
cd "$(dirname "$0")/.."
source_dir=$(pwd)
tests=OFF
if [ "${1:-}" = --tests ]; then
    tests=ON
    shift
fi
build=${1:-build-windows}
mkdir -p "$build"
build=$(cd "$build" && pwd)
toolchain="$source_dir/cmake/mingw-w64-x86_64.cmake"
deps="$build/deps"
prefix="$deps/prefix"
jobs=$(nproc)

tools/install_deps.sh windows

# The Debian mirror and release the system's own apt sources use (deb822
# .sources files first, then one-line .list entries), so that GLFW's source
# comes from where the system's packages come from.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
system_mirror() {
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v suite="$codename" '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && uri != "")
                    { print uri "|" key; found = 1; exit }
                types = ""; suites = ""; uri = ""; key = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^Types:/     { sub(/^Types:[ \t]*/, "");     types = $0 }
            /^Suites:/    { sub(/^Suites:[ \t]*/, "");    suites = $0 }
            /^URIs:/      { sub(/^URIs:[ \t]*/, "");      split($0, u, /[ \t]+/); uri = u[1] }
            /^Signed-By:/ { sub(/^Signed-By:[ \t]*/, ""); key = $0 }
            END { if (!found) flush() }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk -v suite="$codename" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) == suite) { print $i "|"; exit }
            }' "$f"
    done
}

fetch_glfw_source() {
    src="$deps/glfw-source"
    rm -rf "$src"
    mkdir -p "$src/sources" "$src/lists/partial" "$src/cache/archives/partial"
    found=$(system_mirror | head -n 1)
    mirror=${found%%|*}
    key=${found#*|}
    [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
    [ -n "$key" ] || key=/usr/share/keyrings/debian-archive-keyring.gpg
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
        "$mirror" "$codename" "$key" >"$src/sources/tessaviron-glfw.sources"
    # A private source list, package lists and cache: the system's apt
    # configuration and state are left as they are.
    set -- -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$src/sources" \
        -o Dir::State::Lists="$src/lists" -o Dir::Cache="$src/cache" -o APT::Sandbox::User=root
    apt-get "$@" update -qq
    (cd "$src" && apt-get "$@" source -qq glfw3)
}

if [ ! -f "$prefix/lib/libglfw3.a" ]; then
    echo "== GLFW for Windows (static, once)"
    fetch_glfw_source
    glfw_dir=$(find "$deps/glfw-source" -maxdepth 1 -type d -name 'glfw3-*' | head -n 1)
    cmake -S "$glfw_dir" -B "$deps/glfw-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF >/dev/null
    cmake --build "$deps/glfw-build" -j"$jobs" >/dev/null
    cmake --install "$deps/glfw-build" >/dev/null
fi

if [ "$tests" = ON ] && [ ! -f "$prefix/lib/libgtest.a" ]; then
    echo "== GoogleTest for Windows (static, once)"
    cmake -S /usr/src/googletest -B "$deps/gtest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF \
        -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$deps/gtest-build" -j"$jobs" >/dev/null
    cmake --install "$deps/gtest-build" >/dev/null
fi

echo "== Tessaviron for Windows ($build)"
# The configuration is the windows (or windows-tests) preset of
# CMakePresets.json; a build folder other than the preset's gets the GLFW and
# GoogleTest of its own deps folder.
configure() {
    preset=windows
    [ "$tests" = ON ] && preset=windows-tests
    set -- --preset "$preset"
    if [ "$build" != "$source_dir/build-windows" ]; then
        set -- "$@" -B "$build" -Dglfw3_DIR="$prefix/lib/cmake/glfw3" -DGTest_DIR="$prefix/lib/cmake/GTest"
    fi
    cmake "$@" >/dev/null
}
configure
cmake --build "$build" -j"$jobs"
(cd "$build" && cpack -G ZIP >/dev/null)
# The installer: the files of the zip, put where Windows looks for them.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -rf "$build/package"
cmake --install "$build" --prefix "$build/package" >/dev/null
makensis -V2 -DVERSION="$version" -DFILES="$build/package" -DICON="$source_dir/app/windows/tessaviron.ico" \
    -DOUTFILE="$build/tessaviron-$version-windows-x64-setup.exe" data/windows/tessaviron.nsi
ls "$build/tessaviron-$version-windows-x64.zip" "$build/tessaviron-$version-windows-x64-setup.exe"
