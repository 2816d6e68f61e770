// SPDX-License-Identifier: MIT
#include "io/print_layout.h"

#include <vector>

#include "io/puzzle_sheet.h"

namespace zig {
namespace {

// Where the sheet sits on the page, in lines and columns.
constexpr int kTitleLine = 5;
constexpr int kTitleColumn = 15;
constexpr int kFirstLine = 6;  // sheet line L prints at line L + 6
constexpr int kLeftMargin = 10;

}  // namespace

void LayOutPrintPage(const PuzzleState& puzzle, const PrintMetrics& metrics, TextSink& sink) {
  const int h = metrics.lineHeight;
  const int w = metrics.columnWidth;
  const std::vector<SheetLine> sheet = BuildPuzzleSheet(puzzle);
  for (std::size_t line = 0; line < sheet.size(); ++line) {
    for (const SheetPiece& piece : sheet[line]) {
      if (piece.kind == PieceKind::Gap) continue;
      if (piece.kind == PieceKind::Title) {
        sink.Text(kTitleColumn * w, kTitleLine * h, piece.text);
      } else {
        sink.Text((piece.column + kLeftMargin) * w, (static_cast<int>(line) + kFirstLine) * h,
                  piece.text);
      }
    }
  }
}

}  // namespace zig
