// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainter>
#include <optional>

#include "compose/other_solution_mark.h"
#include "core/paint_work.h"
#include "core/puzzle_state.h"
#include "core/screen_layout.h"

namespace zig {

using compose::OtherSolutionMark;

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

// Writes a note of the program's own (the live solution count) where the
// status line stands, in its font and colours, after PaintBoard. Only a
// status line without a message (STATUS_NONE) takes it; a status message
// keeps its place.
void DrawStatusNote(QPainter& painter, const PuzzleState& puzzle, const QString& note);

// The compiled-in sprite sheet, decoded once per process and kept as RGB32;
// null if it is missing or not of the expected size.
const QImage& SpriteSheet();

}  // namespace zig
