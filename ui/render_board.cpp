#include "ui/render_board.h"

#include <QPainter>
#include <memory>

#include "ui/paint_board.h"
#include "ui/screen_layout.h"

namespace zig {

namespace {

// Offscreen there is no window to fit or repaint.
class NoWindow final : public WindowServices {
 public:
  void RepaintRect(const Rect&) override {}
  void RepaintAll() override {}
  void RepaintAllNow() override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void ResizeMainWindow(int, int) override {}
};

}  // namespace

QImage RenderBoardImage(const PuzzleState& puzzle) {
  // The record is several kilobytes; keep it off the stack.
  auto copy = std::make_unique<PuzzleState>(puzzle);
  QImage image(layout::kViewWidth, layout::kViewHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  NoWindow window;
  QPainter painter(&image);
  OnDraw(painter, *copy, window);
  painter.end();
  return image;
}

}  // namespace zig
