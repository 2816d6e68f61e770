// SPDX-License-Identifier: MIT
#pragma once

// The SAT engine behind FindSolutionsBySat (sat_search.h). It brings libz3,
// whose loading alone costs a process about a millisecond, so the programs
// load it from a module of their own on first use; the tests and benchmarks
// link it in.

#include <vector>

#include "compose/deadline.h"
#include "compose/exact_search.h"
#include "compose/field.h"
#include "core/puzzle_state.h"

namespace zig::compose {

// The result both begin with: the known solutions, up to the limit.
SearchResult KnownSolutionsUpTo(const std::vector<Field>& known, int limit);

// The engine's one entry point, zig_sat_find_solutions, looked up by name.
inline constexpr const char* kSatEntryName = "zig_sat_find_solutions";
inline constexpr const char* kSatModuleFile = "sat.so";
using SatEntry = void (*)(const PuzzleState& puzzle, bool fieldDeduced, int limit,
                          const Deadline& deadline, const std::vector<Field>& known,
                          SearchResult& result);

}  // namespace zig::compose
