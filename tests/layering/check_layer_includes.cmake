# SPDX-License-Identifier: MIT
# Dependencies point downwards: core, solver, then compose beside io, ui, app,
# cli. Fails when a layer includes a header of a layer above it, when core,
# solver or compose include Qt, or when code above the solver includes one
# of its inner headers, and names every such line.
#   cmake -DSOURCE_DIR=<tree> -P check_layer_includes.cmake
cmake_minimum_required(VERSION 3.25)

set(above_core "solver|compose|io|ui|app|cli")
set(above_solver "compose|io|ui|app|cli")
# compose works on core and solver alone; io sits beside it.
set(above_compose "io|ui|app|cli")
set(above_io "compose|ui|app|cli")
set(above_ui "app|cli")
set(without_qt core solver compose)
# Above the solver only its door is open: the solve and its options
# (auto_solve.h, trial_engine.h, known_solution.h), single trial placements
# for the explaining solve (trial_probe.h), the exact search's
# propagator (propagator.h) and the plain twin (reference/). Its working form
# and its steps stay inside, so that a change to them lands in one place.
# The solver's own tests and the benchmarks, which time its steps one by
# one, may reach them.
set(solver_internals "placement|sweep|lanes|line_order|survivor_guesses|trials|solve_board")
set(outside_solver compose io ui app cli tests fuzz tools)

set(problems "")
foreach(layer core solver compose io ui)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp"
       "${SOURCE_DIR}/${layer}/*.in")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "include[ \t]*[<\"](${above_${layer}})/")
        list(APPEND problems "${file}: ${line} (a layer above ${layer})")
      elseif(layer IN_LIST without_qt AND line MATCHES "include[ \t]*<Q")
        list(APPEND problems "${file}: ${line} (${layer} is free of Qt)")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(dir IN LISTS outside_solver)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${dir}/*.h" "${SOURCE_DIR}/${dir}/*.cpp")
  list(FILTER files EXCLUDE REGEX "^${SOURCE_DIR}/tests/(solver|layering)/")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "include[ \t]*[<\"]solver/(${solver_internals})\\.h")
        list(APPEND problems "${file}: ${line} (inside the solver)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "includes against the layering:\n  ${text}")
endif()
