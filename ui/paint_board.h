#pragma once

#include <QImage>
#include <QPainter>
#include <optional>

#include "core/paint_work.h"
#include "core/puzzle_state.h"
#include "core/screen_layout.h"

namespace zig {

// A cell where two solutions of the clues differ, and its height in the
// second one: what the other-solution message names by its circle and "○＝".
struct OtherSolutionMark {
  int column = 0;
  int row = 0;
  int height = 0;
};

// Draws the window picture of the state in client coordinates, the
// background first when the work asks for it. It only reads the state: what
// a paint changes comes before, from ApplyPendingPaintWork, which hands over
// the work.
// With STATUS_OTHER_SOLUTION and a mark, the mark's cell is circled and its
// height written after the message; without a mark nothing but the message.
void PaintBoard(QPainter& painter, const PuzzleState& puzzle, PaintWork work = {},
                const std::optional<OtherSolutionMark>& mark = std::nullopt);

// The same with the sprite sheet given (RGB32, as SpriteSheet() returns it).
// With a null sheet every sprite area is painted teal, so the panels and the
// status line still show.
void PaintBoard(QPainter& painter, const PuzzleState& puzzle, PaintWork work, const QImage& sheet,
                const std::optional<OtherSolutionMark>& mark = std::nullopt);

// Combines a sheet region with what is drawn by bitwise AND, as the
// candidate marks are put onto their cells. Where the device has no raster
// operations the white of the region is left out instead, which gives the
// same picture on the blank box the marks go onto.
void AndCopySprite(QPainter& painter, const QImage& sheet, layout::Point to, layout::Point from,
                   layout::Size size);

// Yellow text on teal with its top left at `at`, as the status line is
// written.
void DrawStatusText(QPainter& painter, layout::Point at, const QString& text);

// The compiled-in sprite sheet, decoded once per process and kept as RGB32;
// null if it is missing or not of the expected size.
const QImage& SpriteSheet();

}  // namespace zig
