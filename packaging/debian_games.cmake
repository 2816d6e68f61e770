# Run by cpack on the staged tree before the Debian package is made: Debian
# keeps the programs of a package in section games in /usr/games. The
# modules stay where the programs find them, ../lib/zigguret/modules.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(CPACK_GENERATOR STREQUAL "DEB" AND IS_DIRECTORY ${staged}/bin)
  file(RENAME ${staged}/bin ${staged}/games)
  # The compiler's notes go too, as Debian's own packages leave them out.
  find_program(zig_strip strip)
  file(GLOB binaries ${staged}/games/* ${staged}/lib/zigguret/modules/*.so)
  if(zig_strip)
    foreach(binary IN LISTS binaries)
      execute_process(COMMAND ${zig_strip} --remove-section=.comment --remove-section=.note
                              ${binary})
    endforeach()
  endif()
endif()
