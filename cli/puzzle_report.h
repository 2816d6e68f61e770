// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/puzzle_state.h"

namespace zig::cli {

// Short English names of the codes, as the command line prints them.
std::string ModeName(int mode);
std::string StatusName(int status);

// The status line's message for a code with its trailing blanks removed
// ("" for STATUS_NONE and unknown codes).
std::string StatusMessage(int status);

// The status text for people: the Japanese of StatusMessage, or English
// where the window would speak English. JSON keeps StatusMessage.
std::string StatusText(int status);

// The outcome of an auto-solve in one word: solved, no-solution or
// cannot-solve.
std::string OutcomeWord(const PuzzleState& puzzle);

// The heights not excluded in an empty cell; none for a tower.
std::vector<int> Candidates(const CellRecord& cell, int boardSize);

// The clues of one side.
std::vector<int> Clues(const LineRecord* lines, int boardSize);

// The field as rows of heights ("." for an empty cell), then every empty
// cell's remaining candidates.
std::string FieldReport(const PuzzleState& puzzle);

// Everything show prints: size, mode, status, clues, field, candidates and
// the history entries in use.
std::string PuzzleReport(const PuzzleState& puzzle);

}  // namespace zig::cli
