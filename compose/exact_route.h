// SPDX-License-Identifier: MIT
#pragma once

// Puzzles whose single solution the exact search proves, the route for
// grade beyond and for any grade on boards up to 9x9. A random square is
// improved step by step, keeping each change that does not add solutions to
// its clues, until they leave one; then, on request, clues are taken away
// while the solution stays the only one.

#include "compose/generate_attempt.h"

namespace zig::compose {

// One attempt: one random square improved until it is unique or no change
// helps for a long while, then a few orders of clue removal for the grade.
// False when no puzzle in the grade came of it or the deadline passed.
bool ExactAttempt(const AttemptRequest& request, RandomSource& random, const Deadline& deadline,
                  AttemptTally& tally, GeneratedPuzzle& made);

}  // namespace zig::compose
