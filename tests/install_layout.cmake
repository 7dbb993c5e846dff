# Installs the build into a fresh prefix and compares the installed files
# with the expected list: both programs, the saver as an XScreenSaver hack,
# its option file, the two desktop entries, the metainfo, the man pages and
# the icon at every hicolor size; each PNG is the size its folder names, and
# both desktop entries and the metainfo name the installed icon.
# XScreenSaver's settings tool finds a hack's option file by the hack's
# program name, so every installed hack has one under its own name, naming
# it, and valid against the option-file schema (SCHEMA, when XMLLINT is set).
# The names a new user is told in README (README) are the installed ones:
# every file it lists, the program and arguments of its XScreenSaver entry
# and the name that entry shows (the option file's), and the name MATE lists.
# The saver's option file has the light look's checkbox, and the man pages
# give the look options and every option the checkbox adds.
# Run by CTest with BUILD_DIR, PREFIX and the GNUInstallDirs folders defined.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected
  ${BINDIR}/tessaviron
  ${BINDIR}/tessaviron_saver
  ${LIBEXECDIR}/xscreensaver/tessaviron_saver
  ${DATADIR}/xscreensaver/config/tessaviron_saver.xml
  ${DATADIR}/applications/org.tessaviron.Tessaviron.desktop
  ${DATADIR}/applications/screensavers/tessaviron.desktop
  ${DATADIR}/metainfo/org.tessaviron.Tessaviron.metainfo.xml
  ${MANDIR}/man6/tessaviron.6
  ${MANDIR}/man6/tessaviron_saver.6
  ${DATADIR}/icons/hicolor/scalable/apps/org.tessaviron.Tessaviron.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/org.tessaviron.Tessaviron.png)
endforeach()
list(SORT expected)
file(GLOB_RECURSE found RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT found)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_text "${found}")
  string(REPLACE ";" "\n  " expected_text "${expected}")
  message(FATAL_ERROR "installed:\n  ${found_text}\nexpected:\n  ${expected_text}")
endif()

foreach(size 16 22 24 32 48 64 128 256)
  set(png "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/org.tessaviron.Tessaviron.png")
  file(READ "${png}" header LIMIT 24 HEX)
  # The PNG signature, then the IHDR chunk with width and height as 32-bit numbers.
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (${width}x${height})")
  endif()
endforeach()
foreach(entry ${DATADIR}/applications/org.tessaviron.Tessaviron.desktop
              ${DATADIR}/applications/screensavers/tessaviron.desktop)
  file(READ "${PREFIX}/${entry}" text)
  if(NOT text MATCHES "\nIcon=org\\.tessaviron\\.Tessaviron\n")
    message(FATAL_ERROR "${entry} does not name the icon org.tessaviron.Tessaviron")
  endif()
endforeach()
file(READ "${PREFIX}/${DATADIR}/metainfo/org.tessaviron.Tessaviron.metainfo.xml" text)
if(NOT text MATCHES "<icon type=\"stock\">org\\.tessaviron\\.Tessaviron</icon>")
  message(FATAL_ERROR "the metainfo does not name the icon org.tessaviron.Tessaviron")
endif()

file(GLOB hacks RELATIVE "${PREFIX}/${LIBEXECDIR}/xscreensaver" "${PREFIX}/${LIBEXECDIR}/xscreensaver/*")
foreach(hack ${hacks})
  set(option_file "${PREFIX}/${DATADIR}/xscreensaver/config/${hack}.xml")
  if(NOT EXISTS "${option_file}")
    message(FATAL_ERROR "no option file under the hack's name: ${DATADIR}/xscreensaver/config/${hack}.xml")
  endif()
  file(READ "${option_file}" text)
  if(NOT text MATCHES "<screensaver name=\"${hack}\"")
    message(FATAL_ERROR "${hack}.xml does not name the program ${hack}")
  endif()
  if(XMLLINT)
    execute_process(COMMAND "${XMLLINT}" --noout --relaxng "${SCHEMA}" "${option_file}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${hack}.xml is not a valid option file:\n${output}")
    endif()
  endif()
endforeach()

# The look: XScreenSaver's settings have the checkbox that adds --light-look;
# every option the option file's widgets add is one the saver's man page
# gives; both man pages give both look options and the variable.
file(READ "${PREFIX}/${DATADIR}/xscreensaver/config/tessaviron_saver.xml" text)
if(NOT text MATCHES "<boolean [^>]*arg-set=\"--light-look\"")
  message(FATAL_ERROR "tessaviron_saver.xml has no checkbox for --light-look")
endif()
file(READ "${PREFIX}/${MANDIR}/man6/tessaviron_saver.6" saver_page)
string(REGEX MATCHALL "arg-(un)?set=\"[^\"]+\"" widget_args "${text}")
foreach(widget_arg ${widget_args})
  string(REGEX REPLACE "^arg-(un)?set=\"([^\"]+)\"$" "\\2" arg "${widget_arg}")
  string(REPLACE "-" "\\-" man_arg "${arg}")
  string(FIND "${saver_page}" ".B ${man_arg}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "tessaviron_saver.xml adds ${arg}, which tessaviron_saver(6) does not give")
  endif()
endforeach()
foreach(page tessaviron.6 tessaviron_saver.6)
  file(READ "${PREFIX}/${MANDIR}/man6/${page}" page_text)
  foreach(name "\\-\\-full\\-look" "\\-\\-light\\-look" "TESSAVIRON_LOOK")
    string(FIND "${page_text}" ".B ${name}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${page} does not give ${name}")
    endif()
  endforeach()
endforeach()

# The README's names.
file(READ "${README}" readme)
string(REGEX MATCHALL "`(bin|libexec|share)/[^`]+`" listed "${readme}")
if(NOT listed)
  message(FATAL_ERROR "README lists no installed files")
endif()
foreach(quoted ${listed})
  string(REPLACE "`" "" path "${quoted}")
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "README lists ${path}, which is not installed")
  endif()
endforeach()
# (Each entry is taken up to its "\\n": a list item may not end in a
# backslash.)
string(REGEX MATCHALL "GL: \"[^\"]+\" [a-z_]+[^\n\\]*\\\\n" entries "${readme}")
if(NOT entries)
  message(FATAL_ERROR "README gives no XScreenSaver entry")
endif()
foreach(entry ${entries})
  string(REGEX REPLACE "^GL: \"([^\"]+)\" ([a-z_]+) *([^\\]*[^ \\])? *\\\\n$" "\\1;\\2;\\3"
         parts "${entry}")
  list(GET parts 0 label)
  list(GET parts 1 hack)
  list(GET parts 2 arguments)
  set(option_file "${PREFIX}/${DATADIR}/xscreensaver/config/${hack}.xml")
  if(NOT EXISTS "${PREFIX}/${LIBEXECDIR}/xscreensaver/${hack}" OR NOT EXISTS "${option_file}")
    message(FATAL_ERROR "README's entry \"${entry}\" names ${hack}, which is no installed hack")
  endif()
  file(READ "${option_file}" text)
  string(REGEX MATCHALL "<command arg=\"[^\"]*\"" commands "${text}")
  string(REGEX REPLACE "<command arg=\"([^\"]*)\"" "\\1" commands "${commands}")
  string(REPLACE ";" " " commands "${commands}")
  if(NOT text MATCHES "_label=\"${label}\"" OR NOT commands STREQUAL arguments)
    message(FATAL_ERROR "README's entry \"${entry}\" is not the one ${hack}.xml describes "
                        "(its label and the arguments \"${commands}\")")
  endif()
endforeach()
string(REGEX MATCH "pick \\*([^*]+)\\*[ \n]+in[ \n]+\\*Screensaver[ \n]+Preferences\\*" picked
       "${readme}")
set(picked "${CMAKE_MATCH_1}")
file(READ "${PREFIX}/${DATADIR}/applications/screensavers/tessaviron.desktop" entry_text)
if(NOT picked OR NOT entry_text MATCHES "\nName=${picked}\n")
  message(FATAL_ERROR "README's MATE choice \"${picked}\" is not the saver's desktop entry's Name")
endif()

# Both installed copies of the saver run (the preview switch exits at once).
foreach(saver ${BINDIR}/tessaviron_saver ${LIBEXECDIR}/xscreensaver/tessaviron_saver)
  execute_process(COMMAND "${PREFIX}/${saver}" /p RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${saver} /p did not exit with 0: ${status}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
