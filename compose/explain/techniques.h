// SPDX-License-Identifier: MIT
#pragma once

// Techniques a person reaches for when the explanation's rules run out,
// short of a supposition: listing the arrangements of one line that its
// clues allow, sets of cells or heights closed within a line, a height
// penned into as many columns as rows (a fish), and chains of two-height
// cells. They only rate a puzzle: the explained path keeps its trials,
// since those are what the solver does, and these say how a person could
// have gone on without them.

#include <cstdint>
#include <vector>

#include "compose/explain/grid.h"
#include "compose/explain/step.h"

namespace zig::compose::explain {

enum class Technique : int {
  kLineArrangements,  // the arrangements of a line that meet its clues
  kSubset,            // 2..4 cells of a line holding only as many heights, or the reverse
  kFish,              // a height in k rows confined to k columns (or the reverse), k 2..4
  kForcingChain,      // a chain of two-height cells whose ends cannot both lack a height
};

// Each finds the first place, in a fixed order, where the technique rules
// a height out, and gives every height it rules out there; false when it
// rules out nothing anywhere.
bool FindLineArrangements(const Grid& grid, std::vector<Fact>& excludes);
bool FindSubset(const Grid& grid, std::vector<Fact>& excludes);
bool FindFish(const Grid& grid, std::vector<Fact>& excludes);
bool FindForcingChain(const Grid& grid, std::vector<Fact>& excludes);

bool FindTechnique(const Grid& grid, Technique technique, std::vector<Fact>& excludes);

// How far a person gets from a grid with the explanation's rules and these
// techniques, always the simplest that applies: 1 the clue readings and
// the two single rules alone, 2 with the pair and the clue rules, 3 with
// line arrangements and sets in a line, 4 with fish and chains; 5 where
// they run out before the field is full.
struct TechniqueRating {
  int tier = 1;
  bool finished = false;
  std::uint32_t used = 0;  // bit per Technique applied
};

TechniqueRating RateByTechniques(const Grid& start);

}  // namespace zig::compose::explain
