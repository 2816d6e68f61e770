// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/puzzle_state.h"

namespace zig {

// The puzzle drawn with box characters: one layout shared by the text export
// and the printed page, so both show exactly the same picture.
enum class PieceKind {
  Title,
  Frame,   // box-drawing characters
  Arrow,   // arrow pointing from a set clue into the field
  Number,  // a clue or height, two columns wide
  Empty,   // the ideographic blank that stands for a missing clue or tower
  Gap,     // spacing only, which a printed page leaves empty
};

struct SheetPiece {
  int column = 0;  // half-width columns from the start of the line
  PieceKind kind = PieceKind::Gap;
  std::string text;  // UTF-8
};

using SheetLine = std::vector<SheetPiece>;

// The title line followed by the clue boxes, arrows and field grid of the
// current board: 2N + 10 lines. Pieces of a line are contiguous and in order.
std::vector<SheetLine> BuildPuzzleSheet(const PuzzleState& puzzle);

// A clue or height as two half-width characters (" 7", "12"), or the one
// full-width blank for 0.
std::string TwoColumnNumber(int value);

// Half-width columns a piece of text covers: one per ASCII character, two
// per other character.
int ColumnWidth(const std::string& utf8);

}  // namespace zig
