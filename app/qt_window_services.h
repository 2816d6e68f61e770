// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

#include "core/window_services.h"

class QWidget;

namespace zig {

class CZigguretView;

// The windowing services over a Qt view: repaint requests go to the view,
// size requests to the top-level window that holds it.
class QtWindowServices final : public WindowServices {
 public:
  explicit QtWindowServices(CZigguretView& view) : view_(view) {}

  void RepaintRect(const Rect& rect) override;
  void RepaintAll() override;
  void RepaintAllNow() override;
  // While a button is down Qt already sends every mouse event to the view
  // that took the press, release included, so capture is only recorded.
  void CaptureMouse() override { captured_ = true; }
  void ReleaseMouse() override { captured_ = false; }
  void ResizeMainWindow(int outerWidth, int outerHeight) override;

  bool MouseCaptured() const { return captured_; }

 private:
  CZigguretView& view_;
  bool captured_ = false;
};

// Gives a top-level window this outer size (frame included where a window
// manager draws one), keeps its position and raises it. Requests made while
// a paint is under way are carried out once control is back in the event
// loop; the latest request wins.
void ResizeWindowOuter(QWidget& window, QSize outerSize);

}  // namespace zig
