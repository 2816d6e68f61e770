// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/puzzle_state.h"
#include "io/io_result.h"

namespace zig {

// The exported text file: the puzzle sheet in Shift_JIS (code page 932), each
// line ended by CR LF, followed by two empty lines.
std::string PuzzleSheetBytes(const PuzzleState& puzzle);

// Writes PuzzleSheetBytes to path; the previous file survives any failure.
IoResult ExportTextFile(const PuzzleState& puzzle, const std::string& path);

// Shift_JIS bytes of UTF-8 text made of ASCII and the few characters the
// sheet uses; any other character becomes "?".
std::string SheetTextToShiftJis(std::string_view utf8);

}  // namespace zig
