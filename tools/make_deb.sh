#!/bin/sh
# Builds the Debian package tessaviron_VERSION_ARCH.deb in one command:
#   sh tools/make_deb.sh [BUILD_DIR]        (default build-deb/)
# Installs the build's packages when missing (as root or through sudo),
# checks that every tool the packing needs is there before it starts,
# configures a build of the programs alone with Debian's compiler and linker
# hardening flags (those dpkg-buildflags gives every Debian package, with
# immediate binding too), builds it and packs it with cpack -G DEB. Prints
# the package's path last. JOBS sets the build's parallel jobs (default: the
# number of cores).
set -e
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
sh tools/install_deps.sh build
# What CPack's Debian generator and the staging step call, by the package
# that brings it.
missing=""
for need in cmake:cmake cpack:cmake dpkg-buildflags:dpkg-dev dpkg-shlibdeps:dpkg-dev \
            file:file strip:binutils gzip:gzip; do
    command -v "${need%%:*}" >/dev/null 2>&1 || missing="$missing ${need#*:}"
done
if [ -n "$missing" ]; then
    echo "make_deb.sh: missing packages:$missing" >&2
    echo "make_deb.sh: install them as root: su -c 'apt-get install$missing'" >&2
    exit 1
fi

DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
# CMake takes no preprocessor flags of their own: they go with the compiler's.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=None -DTESSAVIRON_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$dir" -j "${JOBS:-$(nproc)}"
rm -f "$dir"/tessaviron_*.deb
(cd "$dir" && cpack -G DEB)
ls "$dir"/tessaviron_*.deb
