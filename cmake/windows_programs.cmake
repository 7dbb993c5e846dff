# How the Windows programs are linked and the version resources they carry
# (icon, description, file names), included by the root before the programs
# are defined; app_resources and saver_resources are empty elsewhere.

# Windows programs carry their C and C++ runtimes (only system DLLs are
# needed beside them), and the two programs are GUI programs: Windows opens
# no console window when it starts the screensaver or the app.
set(app_resources "")
set(saver_resources "")
if(WIN32)
  enable_language(RC)
  add_link_options(-static)
  # No link time in the PE header: the same objects give the same program,
  # so the screensaver's .exe and .scr are alike to the byte.
  add_link_options(-Wl,--no-insert-timestamp)
  set(ICON_FILE ${CMAKE_CURRENT_SOURCE_DIR}/app/windows/tessaviron.ico)
  foreach(program app saver)
    if(program STREQUAL app)
      set(FILE_DESCRIPTION "Tessaviron")
      set(INTERNAL_NAME tessaviron)
      set(ORIGINAL_NAME tessaviron.exe)
    else()
      set(FILE_DESCRIPTION "Tessaviron screensaver")
      set(INTERNAL_NAME tessaviron_saver)
      set(ORIGINAL_NAME tessaviron.scr)
    endif()
    configure_file(app/windows/tessaviron.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc @ONLY)
    set(${program}_resources ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  endforeach()
endif()
