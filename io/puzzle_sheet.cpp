// SPDX-License-Identifier: MIT
#include "io/puzzle_sheet.h"

#include "core/program_title.h"

namespace zig {
namespace {

// Builds the puzzle picture as lines of positioned pieces. BuildPuzzleSheet stacks the rows from
// top to bottom, and each row helper fills its own LineBuilder, which starts a piece at the column
// where the one before ended. The picture lines up only while the alternatives for one spot are
// equally wide, so a number, a blank and an arrow each take two columns.
constexpr const char* kBlank = "　";

class LineBuilder {
 public:
  LineBuilder& Add(PieceKind kind, std::string text) {
    // Measured before the text is moved into the piece, after which it could no longer be relied
    // on.
    const int width = ColumnWidth(text);
    line_.push_back(SheetPiece{column_, kind, std::move(text)});
    column_ += width;
    return *this;
  }
  LineBuilder& Repeat(PieceKind kind, const std::string& text, int times) {
    for (int i = 0; i < times; ++i) Add(kind, text);
    return *this;
  }
  LineBuilder& Value(int value) {
    return value > 0 ? Add(PieceKind::Number, TwoColumnNumber(value))
                     : Add(PieceKind::Empty, kBlank);
  }
  // Moves the pieces out and leaves column_ as it is, so a builder serves for one line only.
  SheetLine Take() { return std::move(line_); }

 private:
  SheetLine line_;
  int column_ = 0;
};

// A horizontal edge of the field grid, optionally with the side clue boxes.
SheetLine GridEdge(int n, const char* sideBox, const char* left, const char* inner,
                   const char* right) {
  LineBuilder b;
  if (sideBox != nullptr) {
    b.Add(PieceKind::Frame, sideBox).Add(PieceKind::Gap, kBlank);
  } else {
    // Four full-width blanks make 8 columns, the same as a side box (6) and its gap (2), so the
    // grid starts at column 8 in both cases.
    b.Add(PieceKind::Gap, "　　　　");
  }
  // Each inner piece spans one cell and the joint after it, hence n - 1 of them; the right piece
  // closes the last cell.
  b.Add(PieceKind::Frame, left).Repeat(PieceKind::Frame, inner, n - 1).Add(PieceKind::Frame, right);
  if (sideBox != nullptr) b.Add(PieceKind::Gap, kBlank).Add(PieceKind::Frame, sideBox);
  return b.Take();
}

SheetLine ClueRow(int n, const LineRecord* lines) {
  LineBuilder b;
  b.Add(PieceKind::Gap, "　　　　").Add(PieceKind::Frame, "│");
  for (int i = 0; i < n; ++i) b.Value(lines[i].clue).Add(PieceKind::Frame, "│");
  return b.Take();
}

SheetLine ArrowRow(int n, const LineRecord* lines, const char* arrow) {
  LineBuilder b;
  // 8 columns of margin and 2 for the frame: arrow i stands at column 10 + 4i, in line with cell
  // i.
  b.Add(PieceKind::Gap, "　　　　　");
  for (int i = 0; i < n; ++i) {
    if (lines[i].clue > 0) {
      b.Add(PieceKind::Arrow, arrow).Add(PieceKind::Gap, kBlank);
    } else {
      b.Add(PieceKind::Gap, "　　");
    }
  }
  return b.Take();
}

SheetLine FieldRow(const PuzzleState& p, int n, int r) {
  LineBuilder b;
  const int left = p.leftLines[r].clue;
  const int right = p.rightLines[r].clue;
  b.Add(PieceKind::Frame, "│").Value(left).Add(PieceKind::Frame, "│");
  // Fills the two columns between the side box and the grid, where GridEdge puts its gap.
  b.Add(left > 0 ? PieceKind::Arrow : PieceKind::Gap, left > 0 ? "→" : kBlank);
  b.Add(PieceKind::Frame, "│");
  // cells is indexed by column first, then by row.
  for (int i = 0; i < n; ++i) b.Value(p.cells[i][r].value).Add(PieceKind::Frame, "│");
  b.Add(right > 0 ? PieceKind::Arrow : PieceKind::Gap, right > 0 ? "←" : kBlank);
  b.Add(PieceKind::Frame, "│").Value(right).Add(PieceKind::Frame, "│");
  return b.Take();
}

}  // namespace

std::string TwoColumnNumber(int value) {
  if (value <= 0) return kBlank;
  if (value < 10) return " " + std::to_string(value);
  return std::to_string(value);
}

int ColumnWidth(const std::string& utf8) {
  int width = 0;
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) add nothing, so a character counts once, at its lead byte: "→"
    // is three bytes and gives 2.
    if (byte < 0x80) {
      width += 1;
    } else if ((byte & 0xC0) != 0x80) {
      width += 2;  // lead byte of a full-width character
    }
  }
  return width;
}

std::vector<SheetLine> BuildPuzzleSheet(const PuzzleState& p) {
  // Values outside the board sizes the sheet knows are kept out by the data
  // file reader; clamp anyway so no index can leave the arrays.
  const int n = p.boardSize < kMinBoard   ? kMinBoard
                : p.boardSize > kMaxBoard ? kMaxBoard
                                          : p.boardSize;
  std::vector<SheetLine> sheet;
  // 6 lines down to the grid's top edge, 2n - 1 for rows and the edges between them, 5 below.
  sheet.reserve(2 * n + 10);
  sheet.push_back(SheetLine{SheetPiece{0, PieceKind::Title, kAppTitle}});
  sheet.push_back(GridEdge(n, nullptr, "┌", "─┬", "─┐"));
  sheet.push_back(ClueRow(n, p.topLines));
  sheet.push_back(GridEdge(n, nullptr, "└", "─┴", "─┘"));
  sheet.push_back(ArrowRow(n, p.topLines, "↓"));
  sheet.push_back(GridEdge(n, "┌─┐", "┌", "─┬", "─┐"));
  for (int r = 0; r < n; ++r) {
    sheet.push_back(FieldRow(p, n, r));
    if (r < n - 1) sheet.push_back(GridEdge(n, "├─┤", "├", "─┼", "─┤"));
  }
  sheet.push_back(GridEdge(n, "└─┘", "└", "─┴", "─┘"));
  sheet.push_back(ArrowRow(n, p.bottomLines, "↑"));
  sheet.push_back(GridEdge(n, nullptr, "┌", "─┬", "─┐"));
  sheet.push_back(ClueRow(n, p.bottomLines));
  sheet.push_back(GridEdge(n, nullptr, "└", "─┴", "─┘"));
  return sheet;
}

}  // namespace zig
