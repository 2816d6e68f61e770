# SPDX-License-Identifier: MIT
# Run by cpack on the staged tree before the Debian package is made: Debian
# keeps the programs of a package in section games in /usr/games. The
# modules stay in their folder under /usr, where the programs find them.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT IS_DIRECTORY ${staged}/bin)
  return()
endif()
file(RENAME ${staged}/bin ${staged}/games)
set(modules ${staged}/${CPACK_ZIG_MODULE_DIR})
file(GLOB programs ${staged}/games/*)

# The compiler's notes go too, as Debian's own packages leave them out.
find_program(zig_strip strip)
if(zig_strip)
  file(GLOB binaries ${programs} ${modules}/*.so)
  foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${zig_strip} --remove-section=.comment --remove-section=.note ${binary})
  endforeach()
endif()

# The packages whose libraries these files link, as dpkg-shlibdeps words
# them ("libc6 (>= 2.34), libz3-4 (>= 4.8.5)", ...), into out.
function(zig_library_packages out)
  find_program(zig_shlibdeps dpkg-shlibdeps REQUIRED)
  set(work ${CPACK_TEMPORARY_DIRECTORY}/../zig-shlibdeps)
  file(MAKE_DIRECTORY ${work}/debian)
  file(WRITE ${work}/debian/control "")
  execute_process(COMMAND ${zig_shlibdeps} -O ${ARGN}
                  WORKING_DIRECTORY ${work}
                  OUTPUT_VARIABLE found ERROR_VARIABLE error RESULT_VARIABLE result
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REMOVE_RECURSE ${work})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps ${ARGN}: ${error}")
  endif()
  string(REGEX REPLACE "^.*Depends=" "" found "${found}")
  string(REPLACE ", " ";" found "${found}")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# What the programs and the drawing module need is a Depends. The SAT
# module is loaded on demand and the check copes without it, so what it
# alone needs (libz3) is a Recommends.
zig_library_packages(needed ${programs} ${modules}/drawing.so)
zig_library_packages(for_sat ${modules}/sat.so)
set(needed_names)
foreach(entry IN LISTS needed)
  string(REGEX REPLACE " .*" "" package "${entry}")
  list(APPEND needed_names "${package}")
endforeach()
set(recommended)
foreach(entry IN LISTS for_sat)
  string(REGEX REPLACE " .*" "" package "${entry}")
  list(FIND needed_names "${package}" at)
  if(at EQUAL -1)
    list(APPEND recommended "${entry}")
  endif()
endforeach()
list(JOIN needed ", " needed)
list(JOIN recommended ", " recommended)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${needed}")
if(recommended)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CPACK_DEBIAN_PACKAGE_RECOMMENDS}, ${recommended}")
endif()
