# Sanitizer builds (-DTESSAVIRON_SANITIZE=ON), included by the root before the
# first target: everything is built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and any report ends the program with an error.
if(TESSAVIRON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# add_sanitizer_defaults(DIR): every program defined in DIR and the folders
# below it carries the run-time options and the list of known leaks in system
# libraries (see checks/sanitizer_defaults.cpp). The root calls it last, when
# all programs are defined.
function(add_sanitizer_defaults dir)
  get_property(all_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${all_targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${t} PRIVATE ${PROJECT_SOURCE_DIR}/checks/sanitizer_defaults.cpp)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d ${subdirectories})
    add_sanitizer_defaults(${d})
  endforeach()
endfunction()
