# SPDX-License-Identifier: MIT
# Read by cpack for each package it makes. For the source package it copies
# the files git tracks (as they are in the working tree) to a scratch folder
# and packs that alone, so that no build folder, editor file or local
# setting goes in. Outside a git checkout (a tree unpacked from such a
# package) every file but the build folders goes in.
# Only the source configuration packs folders rather than the install.
if(NOT CPACK_INSTALLED_DIRECTORIES OR CPACK_INSTALL_CMAKE_PROJECTS)
  return()
endif()
# The binary packages' /usr does not apply to a source package.
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
set(CPACK_SET_DESTDIR OFF)

set(source ${CPACK_ZIG_SOURCE_DIR})
find_program(zig_git git)
if(zig_git AND EXISTS ${source}/.git)
  execute_process(COMMAND ${zig_git} -c core.quotePath=false -C ${source} ls-files --cached
                  OUTPUT_VARIABLE tracked RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${source}")
  endif()
  set(stage ${CPACK_ZIG_SOURCE_STAGE})
  file(REMOVE_RECURSE ${stage})
  # One name a line; no name of ours holds a ";", which would split it.
  string(REPLACE "\n" ";" tracked "${tracked}")
  foreach(name IN LISTS tracked)
    if(name STREQUAL "" OR NOT EXISTS ${source}/${name} OR IS_DIRECTORY ${source}/${name})
      continue()
    endif()
    get_filename_component(folder ${stage}/${name} DIRECTORY)
    file(COPY ${source}/${name} DESTINATION ${folder})
  endforeach()
  set(CPACK_INSTALLED_DIRECTORIES "${stage};/")
  # The scratch folder lies in a build folder, which the source package's
  # ignore patterns would leave out whole; it holds only what belongs.
  set(CPACK_IGNORE_FILES "")
endif()
