// SPDX-License-Identifier: MIT
#include "app/dialog_placement.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zig {
namespace {

int CentredStart(int ownerStart, int ownerLength, int length, int low, int high) {
  const int start = ownerStart + (ownerLength - length) / 2;
  // The far edge first, so that a dialog larger than the screen keeps its
  // caption and near edge in view.
  return std::max(std::min(start, high - length), low);
}

// The frame the window system has drawn around a top-level window so far;
// empty while none is known.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

}  // namespace

QPoint CentredFramePosition(const QRect& ownerFrame, QSize frameSize, const QRect& available) {
  return {CentredStart(ownerFrame.left(), ownerFrame.width(), frameSize.width(), available.left(),
                       available.left() + available.width()),
          CentredStart(ownerFrame.top(), ownerFrame.height(), frameSize.height(), available.top(),
                       available.top() + available.height())};
}

void CentreOverOwner(QWidget& dialog) {
  QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  if (owner == nullptr || !owner->isVisible()) return;
  // Qt's own placement guesses the frame and, with no window manager to
  // draw one, lands well above the centre. Until the window manager has
  // framed the dialog, its frame is taken to be like the owner's.
  const QMargins known = FrameMargins(dialog);
  const QMargins frame = known.isNull() ? FrameMargins(*owner) : known;
  const QRect available = owner->screen()->availableGeometry();
  const QPoint framePos =
      CentredFramePosition(owner->frameGeometry(), dialog.size().grownBy(frame), available);
  // move() places the frame as far as it is known now.
  const QPoint innerPos = framePos + QPoint(frame.left(), frame.top());
  dialog.move(innerPos - QPoint(known.left(), known.top()));
}

}  // namespace zig
