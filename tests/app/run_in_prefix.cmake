# SPDX-License-Identifier: MIT
# Runs a test program from a prefix of its own, as an installation holds the
# program, with the module folder holding MODULE: "missing" (nothing),
# "garbage" (a sat.so that is no module) or "built" (the engine as built).
# cmake -DPROGRAM=... -DPREFIX=... -DMODULE=... -DSAT_MODULE=... [-DFILTER=...] -P run_in_prefix.cmake
file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}/bin" "${PREFIX}/lib/zigguret/modules")
file(COPY "${PROGRAM}" DESTINATION "${PREFIX}/bin")
get_filename_component(name "${PROGRAM}" NAME)
if(MODULE STREQUAL "garbage")
  file(WRITE "${PREFIX}/lib/zigguret/modules/sat.so" "not a module\n")
elseif(MODULE STREQUAL "built")
  file(COPY "${SAT_MODULE}" DESTINATION "${PREFIX}/lib/zigguret/modules")
endif()
execute_process(COMMAND "${PREFIX}/bin/${name}" "--gtest_filter=${FILTER}" RESULT_VARIABLE result)
file(REMOVE_RECURSE "${PREFIX}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${name} from a prefix with the module ${MODULE}: ${result}")
endif()
