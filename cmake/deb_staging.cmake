# Run by CPack after it has installed the files into the Debian package's
# staging folder and before it packs them: adds what Debian asks of every
# package and a plain `cmake --install` leaves out. The copyright file and
# the changelog go to /usr/share/doc/<package>, and the changelog and the
# manual pages are compressed with gzip -9n (the highest level, with no name
# or time stamp in the header). The programs are stripped of their symbols
# and debugging sections, and of the compiler's .comment and .note sections,
# as Debian's own packages are. Files get mode 644 and folders 755, whatever
# the umask of the user who builds the package.
cmake_minimum_required(VERSION 3.19)
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc_dir "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc_dir}")

# The changelog's single entry: this version, dated now (or at
# SOURCE_DATE_EPOCH, for reproducible builds).
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(READ "${CPACK_TESSAVIRON_DEBIAN_DIR}/changelog.in" text)
string(CONFIGURE "${text}" text @ONLY)
# A version without a Debian revision marks a native package, whose
# changelog Debian names changelog.gz.
if(CPACK_PACKAGE_VERSION MATCHES "-")
  set(changelog "${doc_dir}/changelog.Debian")
else()
  set(changelog "${doc_dir}/changelog")
endif()
file(WRITE "${changelog}" "${text}")
file(COPY "${CPACK_TESSAVIRON_DEBIAN_DIR}/copyright" DESTINATION "${doc_dir}")

find_program(GZIP gzip REQUIRED)
file(GLOB man_pages "${root}/share/man/man*/*.[0-9]")
foreach(file IN LISTS man_pages ITEMS "${changelog}")
  execute_process(COMMAND "${GZIP}" -9nf "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endforeach()

if(NOT CPACK_TESSAVIRON_STRIP)
  message(FATAL_ERROR "no strip program was found")
endif()
file(GLOB programs "${root}/bin/*" "${root}/libexec/xscreensaver/*")
foreach(file IN LISTS programs)
  execute_process(COMMAND "${CPACK_TESSAVIRON_STRIP}" --remove-section=.comment
                          --remove-section=.note "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "strip ${file} failed")
  endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/share/*")
file(CHMOD ${files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(GLOB_RECURSE dirs LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(dir IN LISTS dirs)
  if(IS_DIRECTORY "${dir}")
    file(CHMOD "${dir}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
