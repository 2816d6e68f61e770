#include "ui/render_board.h"

#include <QPainter>
#include <memory>

#include "core/screen_layout.h"
#include "ui/paint_board.h"

namespace zig {

QImage RenderBoardImage(const PuzzleState& puzzle) {
  // The record is several kilobytes; keep it off the stack.
  auto copy = std::make_unique<PuzzleState>(puzzle);
  QImage image(layout::kPictureSize.width, layout::kPictureSize.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  NoWindowServices window;
  QPainter painter(&image);
  OnDraw(painter, *copy, window);
  painter.end();
  return image;
}

}  // namespace zig
