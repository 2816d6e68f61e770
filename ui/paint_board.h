#pragma once

#include <QImage>
#include <QPainter>

#include "core/paint_work.h"
#include "core/puzzle_state.h"

namespace zig {

// Draws the window picture of the state in client coordinates, the
// background first when the work asks for it. It only reads the state: what
// a paint changes comes before, from ApplyPendingPaintWork, which hands over
// the work.
void PaintBoard(QPainter& painter, const PuzzleState& puzzle, PaintWork work = {});

// The same with the sprite sheet given (RGB32, as SpriteSheet() returns it).
// With a null sheet every sprite area is painted teal, so the panels and the
// status line still show.
void PaintBoard(QPainter& painter, const PuzzleState& puzzle, PaintWork work, const QImage& sheet);

// The compiled-in sprite sheet, decoded once per process and kept as RGB32;
// null if it is missing or not of the expected size.
const QImage& SpriteSheet();

}  // namespace zig
