// SPDX-License-Identifier: MIT
#include "io/print_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io_test_support.h"

namespace zig {
namespace {

struct Piece {
  int x, y;
  std::string text;
  friend bool operator==(const Piece&, const Piece&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << "(" << p.x << "," << p.y << ") \"" << p.text << "\"";
  }
};

class RecordingSink final : public TextSink {
 public:
  std::vector<Piece> pieces;
  void Text(int x, int y, std::string_view utf8) override {
    pieces.push_back({x, y, std::string(utf8)});
  }

  std::vector<Piece> OnLine(int y) const {
    std::vector<Piece> out;
    for (const Piece& p : pieces) {
      if (p.y == y) out.push_back(p);
    }
    return out;
  }
};

TEST(PrintLayoutTest, WorkedExampleWithLineHeight20AndColumn8) {
  RecordingSink sink;
  LayOutPrintPage(test::WorkedExamplePuzzle(), PrintMetrics{20, 8}, sink);

  EXPECT_EQ(sink.pieces.front(), (Piece{120, 100, "簡易ジグレットパズル"}));
  EXPECT_EQ(sink.OnLine(140), (std::vector<Piece>{{144, 140, "┌"},
                                                  {160, 140, "─┬"},
                                                  {192, 140, "─┬"},
                                                  {224, 140, "─┬"},
                                                  {256, 140, "─┐"}}));
  // Top clues: the missing one is a blank at the number's place.
  EXPECT_EQ(sink.OnLine(160), (std::vector<Piece>{{144, 160, "│"},
                                                  {160, 160, " 2"},
                                                  {176, 160, "│"},
                                                  {192, 160, " 1"},
                                                  {208, 160, "│"},
                                                  {224, 160, "　"},
                                                  {240, 160, "│"},
                                                  {256, 160, " 2"},
                                                  {272, 160, "│"}}));
  // Arrows only where a clue is set; nothing moves for the missing one.
  EXPECT_EQ(sink.OnLine(200),
            (std::vector<Piece>{{160, 200, "↓"}, {192, 200, "↓"}, {256, 200, "↓"}}));
  EXPECT_EQ(sink.OnLine(220).front(), (Piece{80, 220, "┌─┐"}));
  EXPECT_EQ(sink.OnLine(220).back(), (Piece{4 * 4 * 8 + 22 * 8, 220, "┌─┐"}));
  // Row 0: left clue 2 with its arrow, right clue 0 without.
  EXPECT_EQ(sink.OnLine(240), (std::vector<Piece>{{80, 240, "│"},
                                                  {96, 240, " 2"},
                                                  {112, 240, "│"},
                                                  {128, 240, "→"},
                                                  {144, 240, "│"},
                                                  {160, 240, " 2"},
                                                  {176, 240, "│"},
                                                  {192, 240, " 4"},
                                                  {208, 240, "│"},
                                                  {224, 240, "　"},
                                                  {240, 240, "│"},
                                                  {256, 240, "　"},
                                                  {272, 240, "│"},
                                                  {304, 240, "│"},
                                                  {320, 240, "　"},
                                                  {336, 240, "│"}}));
  EXPECT_EQ(sink.OnLine(260).front(), (Piece{80, 260, "├─┤"}));
  EXPECT_EQ(sink.pieces.back().y, 460);
  EXPECT_EQ(sink.OnLine(460).front(), (Piece{144, 460, "└"}));
  EXPECT_EQ(sink.OnLine(400), (std::vector<Piece>{{192, 400, "↑"}, {224, 400, "↑"}}));
  // Nothing on the lines between the title and the top clue box, or after it.
  EXPECT_TRUE(sink.OnLine(120).empty());
}

TEST(PrintLayoutTest, EveryPositionIsAWholeLineAndColumn) {
  // External leading 3 on a font 16 high gives lines of 23.
  RecordingSink sink;
  LayOutPrintPage(test::WorkedExamplePuzzle(), PrintMetrics{23, 7}, sink);
  EXPECT_EQ(sink.pieces.front(), (Piece{105, 115, "簡易ジグレットパズル"}));
  for (const Piece& p : sink.pieces) {
    EXPECT_EQ(p.y % 23, 0) << p;
    EXPECT_EQ(p.x % 7, 0) << p;
  }
  EXPECT_EQ(sink.pieces.back().y, 23 * 23);
}

TEST(PrintLayoutTest, LargestBoardEndsOnLine39) {
  PuzzleState p;
  p.boardSize = 12;
  RecordingSink sink;
  LayOutPrintPage(p, PrintMetrics{10, 1}, sink);
  EXPECT_EQ(sink.pieces.back().y, 390);
  // The right clue box of each field row closes at column 74.
  for (int r = 0; r < 12; ++r) {
    EXPECT_EQ(sink.OnLine((12 + 2 * r) * 10).back(), (Piece{74, (12 + 2 * r) * 10, "│"})) << r;
  }
  // Without clues the arrow lines are empty, and no spacing blank is drawn.
  EXPECT_TRUE(sink.OnLine(100).empty());
  EXPECT_TRUE(sink.OnLine(360).empty());
  int blanks = 0;
  for (const Piece& piece : sink.pieces) blanks += piece.text == "　";
  EXPECT_EQ(blanks, 4 * 12 + 12 * 12);  // the empty clues and cells
}

}  // namespace
}  // namespace zig
