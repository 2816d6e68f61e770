// SPDX-License-Identifier: MIT
#pragma once

// A puzzle of a book as a picture for layout programs: one SVG file per
// figure, drawn by the same code as the book's pages, its size given in
// millimetres.

#include <string>

#include "io/booklet.h"

namespace zig {

// The puzzle with its clues, or (solution true) its solution grid; the
// solution grid of a puzzle without a solution is empty.
std::string PuzzleSvg(const BookPuzzle& puzzle, bool solution);

}  // namespace zig
