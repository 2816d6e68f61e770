// SPDX-License-Identifier: MIT
// Renders a few typical window pictures to PNG files, for looking at the
// paint procedure and the sprite sheet together.
//
//   zig_render_samples <output folder> [--scale <factor>]

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "core/puzzle_state.h"
#include "ui/render_board.h"

namespace {

using zig::PuzzleState;

// Builds puzzle states by hand, without running a solver, and saves each one's rendered board as a
// PNG. Fresh supplies a state with its size and mode, Clues fills the four sides, and each block
// in main adds figures, marks or a status before handing the state to the save lambda. The blocks
// share only the output folder and the scale, so one can be changed or added without touching the
// others.
std::unique_ptr<PuzzleState> Fresh(int n, std::int8_t mode) {
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = static_cast<std::int8_t>(n);
  puzzle->mode = mode;
  return puzzle;
}

// Each list fills its side from index 0. A shorter list leaves the remaining clues as they were; a
// list must not be longer than the line array.
void Clues(PuzzleState& puzzle, std::initializer_list<int> top, std::initializer_list<int> bottom,
           std::initializer_list<int> left, std::initializer_list<int> right) {
  int i = 0;
  for (int v : top) puzzle.topLines[i++].clue = static_cast<std::int8_t>(v);
  i = 0;
  for (int v : bottom) puzzle.bottomLines[i++].clue = static_cast<std::int8_t>(v);
  i = 0;
  for (int v : left) puzzle.leftLines[i++].clue = static_cast<std::int8_t>(v);
  i = 0;
  for (int v : right) puzzle.rightLines[i++].clue = static_cast<std::int8_t>(v);
}

}  // namespace

int main(int argc, char** argv) {
  // This has to come before QGuiApplication, which picks its platform plugin when constructed. A
  // value already set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: zig_render_samples <output folder> [--scale <factor>]\n");
    return 1;
  }
  const QDir out(args.at(1));
  // --scale is recognised only right after the folder. Text that is not a number converts to 0,
  // which leaves the pictures unscaled like 1.
  const int scale =
      args.size() >= 4 && args.at(2) == QStringLiteral("--scale") ? args.at(3).toInt() : 1;

  auto save = [&](const PuzzleState& puzzle, const char* name) {
    QImage image = zig::RenderBoardImage(puzzle);
    const int n = puzzle.boardSize;
    // The cut grows by 24 pixels per cell: 448 x 324 for a board of 6 and 592 x 468 for 12.
    image = image.copy(0, 0, 24 * n + 304, 24 * n + 180);  // about the client area
    if (scale > 1)
      image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.save(out.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
  };

  {
    auto puzzle = Fresh(6, zig::MODE_CREATE);
    Clues(*puzzle, {0, 2, 3, 0, 1, 4}, {3, 0, 0, 2, 0, 1}, {2, 0, 4, 0, 0, 3}, {0, 3, 0, 1, 2, 0});
    puzzle->selectedNumber = 3;
    save(*puzzle, "create6");
  }
  {
    auto puzzle = Fresh(6, zig::MODE_ANSWERING);
    Clues(*puzzle, {0, 2, 3, 0, 1, 4}, {3, 0, 0, 2, 0, 1}, {2, 0, 4, 0, 0, 3}, {0, 3, 0, 1, 2, 0});
    puzzle->cells[0][0].value = 5;
    puzzle->cells[1][2].value = 6;
    puzzle->cells[3][4].value = 1;
    puzzle->selectedNumber = 5;
    puzzle->status = zig::STATUS_SOLVING;
    save(*puzzle, "answer6");
  }
  {
    auto puzzle = Fresh(6, zig::MODE_AUTO_SOLVED);
    Clues(*puzzle, {0, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    for (int c = 0; c < 6; ++c) {
      for (int r = 0; r < 6; ++r) {
        // The sum shifts the pattern from cell to cell: cell (0, 0) loses 3, 6, 9 and 12, its
        // neighbours 2, 5, 8 and 11.
        for (int v = 1; v <= 12; ++v) puzzle->cells[c][r].excluded(v) = ((c + r + v) % 3 == 0);
      }
    }
    // This cell holds a figure while some of its candidates are still open, so the picture shows
    // how that combination is drawn.
    puzzle->cells[2][2].value = 4;
    puzzle->status = zig::STATUS_CANNOT_SOLVE;
    save(*puzzle, "solved6");
  }
  {
    auto puzzle = Fresh(12, zig::MODE_ANSWER_START);
    // Every figure from 1 to 12 appears along the top, down the right side in reverse and on the
    // diagonal, which covers the two-figure boxes.
    for (int i = 0; i < 12; ++i) {
      puzzle->topLines[i].clue = static_cast<std::int8_t>(i + 1);
      puzzle->rightLines[i].clue = static_cast<std::int8_t>(12 - i);
      puzzle->cells[i][i].value = static_cast<std::int8_t>(i + 1);
    }
    puzzle->selectedNumber = 12;
    puzzle->status = zig::STATUS_OTHER_SOLUTION;
    save(*puzzle, "answer12");
  }
  {
    auto puzzle = Fresh(4, zig::MODE_AUTO_SOLVED);
    puzzle->status = zig::STATUS_NO_SOLUTION;
    save(*puzzle, "solved4");
  }
  return 0;
}
