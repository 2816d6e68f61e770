#pragma once

#include <QImage>
#include <QPainter>

#include "core/puzzle_state.h"
#include "core/window_services.h"

namespace zig {

// The whole paint procedure of the view, in client coordinates. Besides
// drawing it finishes what the state asks of a paint: a new puzzle when
// paintPhase is 0, the window fitted to the board when asked, the background
// when paintPhase is 1.
void OnDraw(QPainter& painter, PuzzleState& puzzle, WindowServices& window);

// The same procedure with the sprite sheet given (RGB32, as SpriteSheet()
// returns it). With a null sheet every sprite area is painted teal, so the
// panels and the status line still show.
void PaintBoard(QPainter& painter, PuzzleState& puzzle, WindowServices& window,
                const QImage& sheet);

// The compiled-in sprite sheet, decoded once per process and kept as RGB32;
// null if it is missing or not of the expected size.
const QImage& SpriteSheet();

// The status line text of a status code; empty for codes without one.
QString StatusMessage(int status);

}  // namespace zig
