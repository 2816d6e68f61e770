// SPDX-License-Identifier: MIT
#pragma once

namespace zig {

// Client-area rectangle; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// What the puzzle rules and the paint procedure ask of the window they live
// in. The application implements it over the real view; tests record it.
class WindowServices {
 public:
  // Invalidate a rectangle; the next paint redraws it without erasing first.
  virtual void RepaintRect(const Rect& rect) = 0;
  // Invalidate the whole view without erasing.
  virtual void RepaintAll() = 0;
  // Erase the whole view and paint it before returning.
  virtual void RepaintAllNow() = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  // Give the main window this outer size (frame included), keep its position
  // and raise it.
  virtual void ResizeMainWindow(int outerWidth, int outerHeight) = 0;

 protected:
  ~WindowServices() = default;
};

// For the places that run the rules or the paint with no window to talk to:
// the command-line tool and offscreen rendering.
class NoWindowServices final : public WindowServices {
 public:
  void RepaintRect(const Rect&) override {}
  void RepaintAll() override {}
  void RepaintAllNow() override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void ResizeMainWindow(int, int) override {}
};

}  // namespace zig
