// SPDX-License-Identifier: MIT
// Notes on the painted board: the sheet's marks up to 9, the smaller
// figures of every height on boards of 10 and more.
#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

#include "core/screen_layout.h"
#include "ui/compact_notes.h"
#include "ui/player_overlay.h"
#include "ui/render_board.h"

namespace zig {
namespace {

namespace L = layout;

// Checks how pencil notes look by comparing rendered pixels. The tests build a bare puzzle with
// State, and NotedCell paints the board, lays the note overlay on top and cuts out one cell. That
// cut is then compared with another cut, or reduced by RedOf to its exactly red pixels and counted
// by Count. Expected pictures are rendered in the same run, so no reference image is stored.
constexpr QRgb kRed = 0xFFFF0000;
constexpr int kC = 3;
constexpr int kR = 5;

std::unique_ptr<PuzzleState> State(int n, int mode) {
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = static_cast<std::int8_t>(n);
  puzzle->mode = static_cast<std::int8_t>(mode);
  return puzzle;
}

// The cell (kC, kR) as the view paints it with these notes in it.
QImage NotedCell(const PuzzleState& puzzle, std::uint16_t word) {
  PencilNotes notes;
  notes.heights[kC][kR] = word;
  // One fixed format matters here because QImage comparison treats images of different formats as
  // unequal.
  QImage image = RenderBoardImage(puzzle).convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image);
  PlayerOverlay overlay;
  overlay.notes = &notes;
  PaintPlayerOverlay(painter, puzzle, overlay);
  painter.end();
  return image.copy(L::Cell(kC, kR).x, L::Cell(kC, kR).y, L::kBox, L::kBox);
}

// Bit k - 1 of the note word stands for height k, so Bit(1) is 1 and Bit(11) is 1024. Heights
// start at 1; a 0 would shift by a negative count.
std::uint16_t Bit(int k) {
  return static_cast<std::uint16_t>(1u << (k - 1));
}

// The match is exact, alpha included, so a blended or shadow pixel would not count as red.
QImage RedOf(const QImage& cell) {
  QImage red(cell.size(), QImage::Format_Mono);
  red.fill(0);
  for (int y = 0; y < cell.height(); ++y) {
    for (int x = 0; x < cell.width(); ++x) red.setPixel(x, y, cell.pixel(x, y) == kRed ? 1 : 0);
  }
  return red;
}

int Count(const QImage& mono) {
  int set = 0;
  for (int y = 0; y < mono.height(); ++y) {
    for (int x = 0; x < mono.width(); ++x) set += mono.pixelIndex(x, y);
  }
  return set;
}

TEST(PlayerNotesTest, EveryHeightOfTheLargerBoardsHasItsOwnPlaceInsideTheCell) {
  for (const int n : {10, 11, 12}) {
    SCOPED_TRACE(n);
    const auto puzzle = State(n, MODE_ANSWERING);
    const QImage blank = NotedCell(*puzzle, 0);
    int eachAlone = 0;
    for (int k = 1; k <= n; ++k) {
      SCOPED_TRACE(k);
      const QImage cell = NotedCell(*puzzle, Bit(k));
      // The blank cut catches a height that paints nothing; without it such a height would add 0
      // to the sum and slip through the overlap check.
      ASSERT_NE(cell, blank) << "drawn";
      const QImage red = RedOf(cell);
      eachAlone += Count(red);
      for (int i = 0; i < L::kBox; ++i) {
        // The grid lines stay black.
        EXPECT_EQ(red.pixelIndex(i, 0) | red.pixelIndex(i, L::kBox - 1) | red.pixelIndex(0, i) |
                      red.pixelIndex(L::kBox - 1, i),
                  0);
      }
    }
    // No two heights share a pixel, so every set of notes reads apart.
    const std::uint16_t all = static_cast<std::uint16_t>((1u << n) - 1);
    // A pixel shared by two heights is counted twice in the sum but once here, so an overlap of 3
    // pixels would leave this count 3 short. For n = 10 the word is 1023, bits 0 to 9.
    EXPECT_EQ(Count(RedOf(NotedCell(*puzzle, all))), eachAlone);
  }
}

TEST(PlayerNotesTest, TheHeightsAboveNineReadAsTheirOwnFigures) {
  // 10, 11 and 12 share their ones' figure and differ in the second.
  const auto puzzle = State(12, MODE_ANSWER_START);
  const QImage ten = NotedCell(*puzzle, Bit(10));
  const QImage eleven = NotedCell(*puzzle, Bit(11));
  const QImage twelve = NotedCell(*puzzle, Bit(12));
  EXPECT_NE(ten, eleven);
  EXPECT_NE(eleven, twelve);
  EXPECT_GT(CompactNoteWidth(10), CompactNoteWidth(9)) << "two figures";
  for (const int k : {10, 11, 12}) {
    // k - 9 pairs 10, 11 and 12 with 1, 2 and 3, and only the vertical distance is pinned.
    const L::Point at = CompactNoteOffset(k);
    EXPECT_EQ(at.y, CompactNoteOffset(k - 9).y + 18) << "the row below 7 8 9";
  }
}

TEST(PlayerNotesTest, BoardsUpToNineKeepTheSheetsMarks) {
  for (const int n : {4, 9}) {
    SCOPED_TRACE(n);
    const auto noted = State(n, MODE_ANSWERING);
    auto solved = State(n, MODE_AUTO_SOLVED);
    for (int k = 1; k <= kMaxBoard; ++k) {
      // Zero keeps a height as a candidate. The loop runs to kMaxBoard, so heights above n are
      // ruled out too, and for n = 4 only 1 and 4 remain.
      solved->cells[kC][kR].excluded(k) = (k == 1 || k == n) ? 0 : 1;
    }
    const QImage marks = RenderBoardImage(*solved).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(NotedCell(*noted, static_cast<std::uint16_t>(Bit(1) | Bit(n))),
              marks.copy(L::Cell(kC, kR).x, L::Cell(kC, kR).y, L::kBox, L::kBox));
  }
}

TEST(PlayerNotesTest, AfterAnAutoSolveTheCandidatesJoinTheNotesInTheSmallerFigures) {
  auto puzzle = State(12, MODE_AUTO_SOLVED);
  for (int c = 0; c < 12; ++c) {
    for (int r = 0; r < 12; ++r) {
      for (int k = 1; k <= kMaxBoard; ++k)
        puzzle->cells[c][r].excluded(k) = k == 1 || k == 5 ? 0 : 1;
    }
  }
  const auto playing = State(12, MODE_ANSWERING);
  // The solver left 1 and 5 open and the note adds 11, so the cell must match one on an unsolved
  // board with all three noted.
  EXPECT_EQ(NotedCell(*puzzle, Bit(11)),
            NotedCell(*playing, static_cast<std::uint16_t>(Bit(1) | Bit(5) | Bit(11))));
  // A cell without notes shows the solver's marks as the board draws them.
  const QImage board = RenderBoardImage(*puzzle).convertToFormat(QImage::Format_RGB32);
  PencilNotes none;
  // This shares pixels with board until painting starts, when QImage detaches, so board stays as
  // the untouched reference.
  QImage painted = board;
  QPainter painter(&painted);
  PlayerOverlay overlay;
  overlay.notes = &none;
  PaintPlayerOverlay(painter, *puzzle, overlay);
  painter.end();
  EXPECT_EQ(painted, board);
}

}  // namespace
}  // namespace zig
