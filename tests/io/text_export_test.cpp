// SPDX-License-Identifier: MIT
#include "io/text_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/io_test_support.h"
#include "io/puzzle_sheet.h"

namespace zig {
namespace {

using test::ReadBytes;
using test::SameState;
using test::TempDir;

// The worked example, with values outside its field that must not show.
PuzzleState ExamplePuzzle() {
  PuzzleState p = test::WorkedExamplePuzzle();
  // Outside the 4 by 4 field: must not show.
  p.cells[5][5].value = 9;
  // Index 6 is the seventh line, past the four that a board of size 4 uses, so an export that ran
  // over the whole array would print this clue.
  p.topLines[6].clue = 7;
  return p;
}

// The lines of a file, split at CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Searching bytewise cannot cut a character in two, as no second byte of a Shift_JIS pair is CR
  // or LF. Two line ends in a row give an empty entry.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  // Holds only if the text is empty or ends in CR LF. An ASSERT would not compile here, because
  // the function returns a value.
  EXPECT_EQ(start, bytes.size()) << "text after the last line end";
  return lines;
}

TEST(ShiftJisTest, EveryCharacterOfTheSheet) {
  // The codes do not follow the order of the characters here: └ is 84 A4 but ┘ is 84 A3.
  EXPECT_EQ(SheetTextToShiftJis("　─│┌┐└┘├┤┬┴┼→←↑↓"),
            "\x81\x40\x84\x9f\x84\xa0\x84\xa1\x84\xa2\x84\xa4\x84\xa3\x84\xa5"
            "\x84\xa7\x84\xa6\x84\xa8\x84\xa9\x81\xa8\x81\xa9\x81\xaa\x81\xab");
  EXPECT_EQ(SheetTextToShiftJis("簡易ジグレットパズル"),
            "\x8a\xc8\x88\xd5\x83\x57\x83\x4f\x83\x8c\x83\x62\x83\x67\x83\x70\x83\x59\x83\x8b");
  EXPECT_EQ(SheetTextToShiftJis(" 7|12"), " 7|12");
  // Three bytes in, two question marks out: é is one character of two UTF-8 bytes, and FF is never
  // valid UTF-8.
  EXPECT_EQ(SheetTextToShiftJis("é\xff"), "??");
}

TEST(TextExportTest, WorkedExampleByteForByte) {
  const std::vector<std::string> expected = {
      "簡易ジグレットパズル",
      "　　　　┌─┬─┬─┬─┐",
      "　　　　│ 2│ 1│　│ 2│",
      "　　　　└─┴─┴─┴─┘",
      "　　　　　↓　↓　　　↓　",
      "┌─┐　┌─┬─┬─┬─┐　┌─┐",
      "│ 2│→│ 2│ 4│　│　│　│　│",
      "├─┤　├─┼─┼─┼─┤　├─┤",
      "│　│　│　│　│　│ 4│←│ 1│",
      "├─┤　├─┼─┼─┼─┤　├─┤",
      "│ 1│→│　│　│ 3│　│←│ 3│",
      "├─┤　├─┼─┼─┼─┤　├─┤",
      "│　│　│　│　│　│　│　│　│",
      "└─┘　└─┴─┴─┴─┘　└─┘",
      "　　　　　　　↑　↑　　　",
      "　　　　┌─┬─┬─┬─┐",
      "　　　　│　│ 3│ 1│　│",
      "　　　　└─┴─┴─┴─┘",
      "",
      "",
  };
  std::string bytes;
  // The expected text goes through the same converter, so this test pins the layout, while
  // ShiftJisTest pins the codes. The two empty strings become bare line ends.
  for (const std::string& line : expected) bytes += SheetTextToShiftJis(line) + "\r\n";

  const PuzzleState puzzle = ExamplePuzzle();
  EXPECT_EQ(PuzzleSheetBytes(puzzle), bytes);

  TempDir dir;
  const std::string path = dir.File("sheet.txt");
  ASSERT_TRUE(ExportTextFile(puzzle, path).ok);
  EXPECT_EQ(ReadBytes(path), bytes);
  // Exporting reads the puzzle only.
  const PuzzleState again = ExamplePuzzle();
  EXPECT_TRUE(SameState(puzzle, again));
}

TEST(TextExportTest, LargestBoardWithTwoDigitValues) {
  PuzzleState p;
  p.boardSize = 12;
  p.topLines[11].clue = 12;
  p.leftLines[0].clue = 10;
  p.rightLines[11].clue = 11;
  p.bottomLines[0].clue = 1;
  p.cells[11][0].value = 12;
  p.cells[0][0].value = 10;
  p.cells[5][0].value = 7;
  const std::vector<std::string> lines = Lines(PuzzleSheetBytes(p));
  ASSERT_EQ(lines.size(), 36u);  // lines 0..33 and two empty ones
  EXPECT_EQ(lines[0].size(), 20u);
  // Four wide blanks and 2 * 12 + 1 wide characters: 8 + 50 = 58 bytes.
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(lines[l].size(), 58u) << l;
  // Side box, arrow, field, arrow, side box: 6 + 2 + 50 + 2 + 6 = 66 bytes.
  for (int l = 5; l <= 29; ++l) EXPECT_EQ(lines[l].size(), 66u) << l;
  for (int l = 30; l <= 33; ++l) EXPECT_EQ(lines[l].size(), 58u) << l;
  EXPECT_TRUE(lines[34].empty());
  EXPECT_TRUE(lines[35].empty());

  // Two ASCII digits at the column of their box, which equals the byte offset.
  EXPECT_EQ(lines[2].substr(10 + 4 * 11, 2), "12");
  EXPECT_EQ(lines[6].substr(2, 2), "10");
  EXPECT_EQ(lines[6].substr(10, 2), "10");
  EXPECT_EQ(lines[6].substr(10 + 4 * 5, 2), " 7");
  EXPECT_EQ(lines[6].substr(10 + 4 * 11, 2), "12");
  EXPECT_EQ(lines[6].substr(6, 2), "\x81\xa8");                     // →
  EXPECT_EQ(lines[6 + 2 * 11].substr(4 * 12 + 10, 2), "\x81\xa9");  // ←
  EXPECT_EQ(lines[6 + 2 * 11].substr(4 * 12 + 14, 2), "11");
  EXPECT_EQ(lines[30].substr(10, 2), "\x81\xaa");  // ↑ under column 0
  EXPECT_EQ(lines[32].substr(10, 2), " 1");
}

TEST(TextExportTest, PuzzleWithoutCluesStillShowsEveryBox) {
  PuzzleState p;
  p.boardSize = 5;
  const std::vector<std::string> lines = Lines(PuzzleSheetBytes(p));
  ASSERT_EQ(lines.size(), 22u);
  const std::string blank = "\x81\x40";
  for (int l : {4, 2 * 5 + 6}) {
    std::string allBlank;
    // Four blanks of indent and 2 * 5 + 1 across the field; without a clue, a blank stands in for
    // each arrow.
    for (int k = 0; k < 5 + 2 * 5; ++k) allBlank += blank;
    EXPECT_EQ(lines[l], allBlank) << l;
  }
  EXPECT_EQ(lines[2], SheetTextToShiftJis("　　　　│　│　│　│　│　│"));
  EXPECT_EQ(lines[6], SheetTextToShiftJis("│　│　│　│　│　│　│　│　│　│"));
}

TEST(PuzzleSheetTest, PiecesAreContiguousAtTheirColumns) {
  const std::vector<SheetLine> sheet = BuildPuzzleSheet(ExamplePuzzle());
  // 2 * 4 + 10 lines; the two empty ones at the end of the exported bytes are not part of the
  // sheet.
  ASSERT_EQ(sheet.size(), 18u);
  for (const SheetLine& line : sheet) {
    int column = 0;
    for (const SheetPiece& piece : line) {
      // A gap must be a piece of its own, so joining the texts in order keeps every column.
      EXPECT_EQ(piece.column, column) << piece.text;
      column += ColumnWidth(piece.text);
    }
  }
}

}  // namespace
}  // namespace zig
