// SPDX-License-Identifier: MIT
#pragma once

// Puzzles the program's own solver solves, in the grade asked. A solve ends
// with a full field only when each trial it kept ruled out a candidate that
// leads to a contradiction, so a puzzle the solver solves has exactly that
// one solution: this route needs no count of solutions to prove one, and
// the solver is cheap even at 12x12. A short exact search before each look
// at grade deep only spares the solver the looks whose clues show two
// solutions, which it would work through in full to end stuck.
//
// A square whose clues pin it down is found by a walk from the cyclic
// square, whose clues are all 1s and Ns and decide it by deduction alone:
// the walk takes random changes and keeps each after which the solver still
// solves the full clue set. Squares solved that way are dominated by group
// tables renamed and near-cyclic squares, so the walk goes on far beyond its
// start and refuses, and walks on from, any square with such a pattern (see
// square_structure.h). Then clues go in a random order, each for good when
// the solver still solves the rest within the grade; for grade beyond and
// --clues minimal-unique, after that, each that the exact search finds the
// solution still the only one without.

#include "compose/generate_attempt.h"

namespace zig::compose {

// One attempt; false when the walk or the removal did not end in the grade
// asked (a unique puzzle of another grade is tallied), or the deadline
// passed. With the grade unset (any), a solve of any grade will do.
// Grade beyond takes minimal clues; all clues go by the exact route.
bool GradedAttempt(const AttemptRequest& request, RandomSource& random, const Deadline& deadline,
                   AttemptTally& tally, GeneratedPuzzle& made);

}  // namespace zig::compose
