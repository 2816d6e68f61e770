// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "core/puzzle_state.h"

namespace zig::cli {

// The puzzle a command works on, from a data file or, for "-", from standard
// input, in the state the program's window holds it in after loading and
// painting. On failure reports the file and the reason, sets exitCode and
// returns nullptr.
std::unique_ptr<PuzzleState> LoadPuzzle(const std::string& file, int& exitCode);

}  // namespace zig::cli
