// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <cstdint>

#include "core/screen_layout.h"

namespace zig {

// The sprite sheet's marks hold heights 1..9 on a 3 x 3 grid that fills the
// cell. A board of 10 or more takes all its heights in smaller figures, 3
// pixels wide and 5 high, on 4 rows of 3: 1 2 3 / 4 5 6 / 7 8 9 / 10 11 12,
// so 1..9 keep their places relative to one another and 10..12 read as the
// row below. Drawn in the marks' red, pixel by pixel, so they stay crisp at
// every scale of the board.
inline constexpr int kFirstCompactNotesBoard = 10;

// Top left of height k's figure (1..12) inside a 25 x 25 cell box, and its
// width: two-digit heights are wider.
layout::Point CompactNoteOffset(int k);
int CompactNoteWidth(int k);
inline constexpr int kCompactFigureHeight = 5;

// Draws the heights of `word` (bit k - 1 for height k) into the cell box at
// `box`, over what is there.
void DrawCompactNotes(QPainter& painter, layout::Point box, std::uint16_t word);

}  // namespace zig
