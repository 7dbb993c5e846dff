# tools/run_app.sh (SCRIPT) without a display: it says that the app needs a
# graphical session and ends with a failure status before it installs or
# builds anything; with DISPLAY or WAYLAND_DISPLAY set it goes on. A copy of
# the script runs in a fresh folder (WORK) whose tools/install_deps.sh, the
# script's first step, only leaves a mark.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/tools")
file(COPY "${SCRIPT}" DESTINATION "${WORK}/tools")
file(WRITE "${WORK}/tools/install_deps.sh" "#!/bin/sh\ntouch \"${WORK}/started\"\nexit 3\n")
file(CHMOD "${WORK}/tools/install_deps.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# the display variables (env arguments) | goes on
set(cases
  "-u DISPLAY -u WAYLAND_DISPLAY|no"
  "-u WAYLAND_DISPLAY DISPLAY=|no"
  "-u DISPLAY WAYLAND_DISPLAY=|no"
  "-u WAYLAND_DISPLAY DISPLAY=:0|yes"
  "-u DISPLAY WAYLAND_DISPLAY=wayland-0|yes")
foreach(c ${cases})
  string(REPLACE "|" ";" fields "${c}")
  list(GET fields 0 shown)
  list(GET fields 1 goes_on)
  separate_arguments(arguments UNIX_COMMAND "${shown}")
  file(REMOVE "${WORK}/started")
  execute_process(COMMAND env ${arguments} sh "${WORK}/tools/run_app.sh"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(goes_on STREQUAL "yes")
    if(NOT EXISTS "${WORK}/started")
      message(FATAL_ERROR "env ${shown}: run_app.sh stopped before building:\n${output}")
    endif()
  elseif(EXISTS "${WORK}/started" OR status EQUAL 0 OR NOT output MATCHES "no graphical session")
    message(FATAL_ERROR "env ${shown}: run_app.sh went on or said nothing of the display "
                        "(status ${status}):\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

# Run by root in a checkout of another user's (here nobody's), it installs
# the packages, says to start it again as that user and leaves no file of its
# own in the tree, display or not.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  file(MAKE_DIRECTORY "${WORK}/tools")
  file(COPY "${SCRIPT}" DESTINATION "${WORK}/tools")
  file(WRITE "${WORK}/tools/install_deps.sh" "#!/bin/sh\ntouch \"${WORK}/../run-app-installed\"\n")
  file(REMOVE "${WORK}/../run-app-installed")
  execute_process(COMMAND chown -R nobody "${WORK}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "chown nobody failed")
  endif()
  foreach(display "DISPLAY=:0" "-u DISPLAY")
    separate_arguments(arguments UNIX_COMMAND "${display}")
    execute_process(COMMAND env ${arguments} sh "${WORK}/tools/run_app.sh"
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    execute_process(COMMAND find "${WORK}" -user root OUTPUT_VARIABLE root_files)
    if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/../run-app-installed" OR
       NOT output MATCHES "again as nobody" OR root_files)
      message(FATAL_ERROR "env ${display}: run_app.sh as root in nobody's checkout ended with "
                          "${status}, files of root's: '${root_files}':\n${output}")
    endif()
  endforeach()
  file(REMOVE "${WORK}/../run-app-installed")
endif()
file(REMOVE_RECURSE "${WORK}")
