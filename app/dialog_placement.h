// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zig {

// Where a dialog's frame of `frameSize` goes so that its centre meets the
// centre of the owner's frame, moved only as far as needed to keep it
// inside the screen area `available`.
QPoint CentredFramePosition(const QRect& ownerFrame, QSize frameSize, const QRect& available);

// Moves a dialog that is about to be shown so that it stands centred over
// the window that owns it, frames included, as the window is drawn. A dialog
// without a visible owner stays where Qt puts it.
void CentreOverOwner(QWidget& dialog);

}  // namespace zig
