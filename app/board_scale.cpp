// SPDX-License-Identifier: MIT
#include "app/board_scale.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "app/command_ids.h"
#include "app/qt_window_services.h"
#include "app/settings_flags.h"
#include "core/puzzle_state.h"
#include "core/screen_layout.h"

namespace zig {
namespace {

namespace L = layout;

// A board size that a damaged file brings still gets a picture.
int UsableN(int n) {
  return BoardSizeInRange(n) ? n : kMaxBoard;
}

// Division that rounds towards minus infinity, so that the pixels left of
// and above the picture map to negative picture pixels.
int FloorDiv(int value, int by) {
  return value >= 0 ? value / by : -((-value + by - 1) / by);
}

}  // namespace

QSize BoardPictureSize(int n) {
  const int span = L::Span(UsableN(n));
  // The mode column ends at span + 291 and the bottom clue boxes at
  // span + 151; the title stands 10 pixels in from the left.
  return {std::min(span + 300, L::kPictureSize.width),
          std::min(span + 160, L::kPictureSize.height)};
}

QPoint BoardScale::ToBoard(QPoint viewPoint) const {
  return {FloorDiv(viewPoint.x() - origin.x(), factor),
          FloorDiv(viewPoint.y() - origin.y(), factor)};
}

QRect BoardScale::ToView(const QRect& boardRect) const {
  return {origin + boardRect.topLeft() * factor, boardRect.size() * factor};
}

BoardScale FitBoardScale(QSize viewSize, int n) {
  const QSize picture = BoardPictureSize(n);
  BoardScale scale;
  scale.factor = std::max(
      1, std::min(viewSize.width() / picture.width(), viewSize.height() / picture.height()));
  const QSize shown = picture * scale.factor;
  scale.origin = QPoint(std::max(0, (viewSize.width() - shown.width()) / 2),
                        std::max(0, (viewSize.height() - shown.height()) / 2));
  return scale;
}

BoardZoom::BoardZoom() : on_(ReadSettingsFlag(EntryOf(Setting::kBoardZoom).flag)) {}

BoardScale BoardZoom::ScaleFor(QSize viewSize) const {
  if (!on_) return {};
  return FitBoardScale(viewSize, thePuzzle.boardSize);
}

void BoardZoom::Paint(QPainter& painter, QSize viewSize, const Draw& draw) {
  if (canvas_.size() != QSize(L::kPictureSize.width, L::kPictureSize.height)) {
    canvas_ = QImage(L::kPictureSize.width, L::kPictureSize.height, QImage::Format_RGB32);
  }
  {
    QPainter board(&canvas_);
    board.setRenderHint(QPainter::Antialiasing, false);
    draw(board);
  }
  const BoardScale scale = ScaleFor(viewSize);
  const QRect shown = scale.ToView(QRect(QPoint(0, 0), BoardPictureSize(thePuzzle.boardSize)));
  const QColor teal = QColor::fromRgb(L::kTeal);
  const QRegion around = QRegion(0, 0, viewSize.width(), viewSize.height()) - shown;
  for (const QRect& part : around) painter.fillRect(part, teal);
  // Whole-number scaling without smoothing: every picture pixel becomes a
  // square of view pixels, the pixel art stays crisp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(shown, canvas_, QRect(QPoint(0, 0), shown.size() / scale.factor));
}

QSize BoardZoom::OuterSizeAt(QSize outerAtOne, int n, int factor) {
  return outerAtOne + BoardPictureSize(n) * (std::max(factor, 1) - 1);
}

void BoardZoom::ResizeWindowTo(QWidget& view, int factor) const {
  QWidget* window = view.window();
  if (window == nullptr) return;
  const int n = UsableN(thePuzzle.boardSize);
  const L::Size one = L::WindowSize(n);
  QSize outer = OuterSizeAt(QSize(one.width, one.height), n, factor);
  // Never beyond the screen: the largest whole scale that fits it.
  if (const QScreen* screen = window->screen()) {
    const QSize room = screen->availableGeometry().size();
    while (factor > 1 && (outer.width() > room.width() || outer.height() > room.height())) {
      outer = OuterSizeAt(QSize(one.width, one.height), n, --factor);
    }
  }
  ResizeWindowOuter(*window, outer);
}

bool BoardZoom::OnCommand(int id, QWidget& view) {
  const int factor = FitBoardScale(view.size(), thePuzzle.boardSize).factor;
  switch (id) {
    case ID_VIEW_BOARD_ZOOM:
      on_ = !on_;
      WriteSettingsFlag(EntryOf(Setting::kBoardZoom).flag, on_);
      // Off, the window goes back to the size it has without the zoom.
      if (!on_) ResizeWindowTo(view, 1);
      break;
    case ID_VIEW_ZOOM_IN:
      // Asking for a larger board is asking for the zoom.
      if (!on_) {
        on_ = true;
        WriteSettingsFlag(EntryOf(Setting::kBoardZoom).flag, true);
      }
      ResizeWindowTo(view, factor + 1);
      break;
    case ID_VIEW_ZOOM_OUT:
      if (on_) ResizeWindowTo(view, factor - 1);
      break;
    case ID_VIEW_ZOOM_RESET:
      if (on_) ResizeWindowTo(view, 1);
      break;
    default:
      return false;
  }
  view.update();
  return true;
}

}  // namespace zig
