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

}  // namespace zig
