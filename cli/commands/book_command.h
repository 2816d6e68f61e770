// SPDX-License-Identifier: MIT
#pragma once

// zigguret-cli book: many puzzles laid out as a book, several to a page,
// with their solutions; also what generate --book uses.

#include <string>
#include <vector>

#include "core/puzzle_state.h"
#include "io/booklet.h"

namespace zig::cli {

// One puzzle of a book and the name messages give it.
struct BookSource {
  std::string name;
  PuzzleState puzzle;
};

// Reads each input: a data file, a folder (its *.zgt files in name order)
// or "-", standard input with one puzzle text (a URL or a game id) a line.
// Reports the first input that cannot be read and returns its exit code.
int GatherBookSources(const std::vector<std::string>& inputs, std::vector<BookSource>& sources);

struct BookWrite {
  std::string output;          // the PDF file, "-" or, for svg, the folder
  std::string format = "pdf";  // "pdf" or "svg": a picture per puzzle and solution
  bool force = false;          // a PDF to a terminal
  double seconds = 60;         // bound of finding all the solutions
};

// Finds each puzzle's solution and difficulty, refuses a puzzle without
// exactly one solution (unless no solutions are printed), lays the puzzles
// out, numbered from 1 in their order, and writes the book. An empty list
// is refused. pages receives the number of pages written. Returns the exit
// code, having reported any failure.
int MakeBook(const std::vector<BookSource>& sources, const BookOptions& layout,
             const BookWrite& write, int& pages);

}  // namespace zig::cli
