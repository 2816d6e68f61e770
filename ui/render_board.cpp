// SPDX-License-Identifier: MIT
#include "ui/render_board.h"

#include <QPainter>

#include "core/screen_layout.h"
#include "ui/paint_board.h"

namespace zig {

// Runs PaintBoard against a blank in-memory image instead of a widget.
QImage RenderBoardImage(const PuzzleState& puzzle, PaintWork work,
                        const std::optional<OtherSolutionMark>& mark) {
  QImage image(layout::kPictureSize.width, layout::kPictureSize.height, QImage::Format_RGB32);
  // QImage leaves new pixels uninitialised, so unpainted areas would hold garbage without this.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintBoard(painter, puzzle, work, mark);
  // Detach the painter first, as it must not outlive the image it draws on.
  painter.end();
  return image;
}

}  // namespace zig
