// SPDX-License-Identifier: MIT
#include "app/qt_window_services.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include "app/zigguret_view.h"

namespace zig {
namespace {

constexpr const char* kPendingSizeProperty = "zigPendingOuterSize";

void ApplyOuterSize(QWidget& window) {
  const QSize outer = window.property(kPendingSizeProperty).toSize();
  window.setProperty(kPendingSizeProperty, QVariant());
  if (!outer.isValid()) return;
  // The frame is only known once the window is shown; before that the whole
  // size goes to the window itself.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  window.resize((outer - frame).expandedTo(QSize(1, 1)));
  window.raise();
}

}  // namespace

void QtWindowServices::RepaintRect(const Rect& rect) {
  view_.update(view_.BoardToView(rect));
}

void QtWindowServices::RepaintAll() {
  view_.update();
}

void QtWindowServices::RepaintAllNow() {
  view_.EraseAndRepaintNow();
}

void QtWindowServices::ResizeMainWindow(int outerWidth, int outerHeight) {
  QWidget* window = view_.window();
  if (window == nullptr) return;
  QSize outer(outerWidth, outerHeight);
  // Zoomed, the window keeps its scale for the board it is fitted to.
  const BoardScale scale = view_.Scale();
  if (scale.factor > 1) outer = BoardZoom::OuterSizeAt(outer, thePuzzle.boardSize, scale.factor);
  ResizeWindowOuter(*window, outer);
}

void ResizeWindowOuter(QWidget& window, QSize outerSize) {
  const bool queued = window.property(kPendingSizeProperty).isValid();
  window.setProperty(kPendingSizeProperty, outerSize);
  if (queued) return;
  // Resizing the window from inside a paint of one of its children would
  // pull the backing store out from under that paint.
  QPointer<QWidget> guard(&window);
  QMetaObject::invokeMethod(
      &window,
      [guard] {
        if (guard) ApplyOuterSize(*guard);
      },
      Qt::QueuedConnection);
}

}  // namespace zig
