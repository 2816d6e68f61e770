// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "core/puzzle_state.h"

namespace zig {

// Receives the printed page one piece at a time; (x, y) is the top left of
// the piece's text in device units.
class TextSink {
 public:
  virtual void Text(int x, int y, std::string_view utf8) = 0;

 protected:
  ~TextSink() = default;
};

// The two lengths a page is laid out in, both from the printing font.
struct PrintMetrics {
  int lineHeight = 0;   // character height + external leading + 4
  int columnWidth = 0;  // average character width: one half-width column
};

// Sends every piece of the printed puzzle sheet to sink: the title indented
// on its own line, then the clue boxes, arrows and field grid, each piece at
// its own column so the picture lines up whatever the glyph advances. Spacing
// is not drawn; blanks that stand for a missing clue or tower are.
void LayOutPrintPage(const PuzzleState& puzzle, const PrintMetrics& metrics, TextSink& sink);

}  // namespace zig
