# SPDX-License-Identifier: MIT
# Every source, build and packaging file names its licence in its first lines,
# so that a file copied out of the tree still says under which terms it came.
#   cmake -DSOURCE_DIR=<tree> -P check_licence_lines.cmake
set(patterns *.js *.cpp *.h *.h.in *.cmake CMakeLists.txt *.py *.sh *.bash *.desktop *.6.in *.xml *.xml.in)
set(globs)
foreach(p IN LISTS patterns)
  list(APPEND globs ${SOURCE_DIR}/${p})
endforeach()
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${globs})
file(GLOB scripts RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/scripts/* ${SOURCE_DIR}/.ci/*)
list(APPEND files ${scripts})
set(missing)
foreach(f IN LISTS files)
  # Build trees and fixtures that show a fault on purpose are not sources.
  if(f MATCHES "^(build[^/]*|_CPack_Packages)/|/build[^/]*/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${f} head LIMIT_COUNT 5)
  if(NOT head MATCHES "SPDX-License-Identifier: ")
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "no SPDX-License-Identifier line in the first five lines of:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "licence lines: ${count} files checked")
