# What is installed where and the packages made from it: on Windows the zip
# (tools/build_windows.sh makes the installer from the same files), on Linux
# the install under a prefix and the Debian package.

if(WIN32)
  # The Windows zip: the app, the screensaver as the .scr Windows installs,
  # and a short README.txt.
  install(TARGETS tessaviron RUNTIME DESTINATION .)
  install(TARGETS tessaviron_scr RUNTIME DESTINATION .)
  install(FILES data/windows/README.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME tessaviron-${PROJECT_VERSION}-windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  include(CPack)
else()
  # Installation: both programs, the saver also where XScreenSaver looks for its
  # hacks, the desktop entries (the screensaver's where MATE and Xfce look), the
  # AppStream metainfo, XScreenSaver's option file, the manual pages and the
  # icon in the hicolor theme (drawn by tools/make_icons.sh).
  include(GNUInstallDirs)
  install(TARGETS tessaviron tessaviron_saver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS tessaviron_saver RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
  install(FILES data/tessaviron_saver.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
  install(FILES data/org.tessaviron.Tessaviron.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES data/screensavers/tessaviron.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers)
  install(FILES data/org.tessaviron.Tessaviron.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES data/tessaviron.6 data/tessaviron_saver.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES data/icons/tessaviron.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME org.tessaviron.Tessaviron.svg)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES data/icons/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME org.tessaviron.Tessaviron.png)
  endforeach()

  # The Debian package (`cpack -G DEB` here, or tools/make_deb.sh):
  # tessaviron_VERSION_ARCH.deb with the installed files under /usr and what
  # Debian asks beyond a plain install (stripped programs, the copyright
  # file, the changelog, compressed manual pages), which
  # cmake/deb_staging.cmake makes in the package's staging folder. The
  # dependencies are those dpkg-shlibdeps finds for the libraries the
  # programs link; the screensaver daemons the saver runs inside are only
  # suggested, as the app needs none of them.
  set(TESSAVIRON_MAINTAINER "The Tessaviron developers <tessaviron@example.org>"
      CACHE STRING "Maintainer field of the Debian package: name <address>")
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME tessaviron)
  set(CPACK_PACKAGE_VENDOR "The Tessaviron developers")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSAVIRON_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION x11)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "glowing wireframe shapes tumbling toward the viewer")
  set(CPACK_PACKAGE_DESCRIPTION
    "An endless field of glowing wireframe objects tumbles toward the viewer\n"
    "through dark space: polyhedra and their families, lathed and hand-built\n"
    "solids, 4- to 6-dimensional polytopes turning in their extra dimensions,\n"
    "random rocks, flat and extruded symbols, animated figures, clocks that\n"
    "show the local time, a prism with a rainbow, and lenses that bend the\n"
    "picture behind them.\n"
    "\n"
    "The app, tessaviron, sets every look of the field live from the keyboard\n"
    "and remembers it in ~/.tessaviron. The screensaver, tessaviron_saver,\n"
    "shows the same scene inside XScreenSaver, MATE's or Xfce's screensaver.")
  string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # XScreenSaver picks the visual of its "GL:" entries with a helper from
  # xscreensaver-gl.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver | mate-screensaver | xfce4-screensaver, xscreensaver-gl")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  if(CMAKE_VERSION VERSION_LESS 3.19)
    message(WARNING "CMake 3.19 or newer is needed for a complete Debian package")
  endif()
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/deb_staging.cmake)
  set(CPACK_TESSAVIRON_DEBIAN_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data/debian)
  set(CPACK_TESSAVIRON_STRIP ${CMAKE_STRIP})
  include(CPack)
endif()
