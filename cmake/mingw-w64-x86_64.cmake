# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix
# threading flavour, whose C++ runtime has std::thread and friends).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER   ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  ${TOOLCHAIN_PREFIX}-windres)

# Look for libraries and headers only in the target's folders (and in the
# prefixes the build adds, such as the static GLFW), never in the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The build's programs run through Wine (CTest's test discovery and the
# tests, by cmake/run_under_wine.sh), in a Wine prefix of the build folder's
# own (made on first use, without asking to install Mono or Gecko) and
# without Wine's debug output. The tests/windows checks that call wine
# themselves get the same environment.
set(TESSAVIRON_WINE_ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${TESSAVIRON_WINE_ENVIRONMENT}
    sh ${CMAKE_CURRENT_LIST_DIR}/run_under_wine.sh)
