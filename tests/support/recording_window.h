// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/window_services.h"

namespace zig::test {

// How a request to repaint this rectangle is recorded: "rect left,top,right,bottom".
inline std::string RepaintCall(const Rect& r) {
  return "rect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom);
}

// Records what the rules ask of the window, in order, as short strings such
// as "rect 128,50,153,99", "all", "now", "capture", "release", "resize 464x384".
class RecordingWindow : public WindowServices {
 public:
  std::vector<std::string> calls;

  void RepaintRect(const Rect& r) override { calls.push_back(RepaintCall(r)); }
  void RepaintAll() override { calls.push_back("all"); }
  void RepaintAllNow() override { calls.push_back("now"); }
  void CaptureMouse() override { calls.push_back("capture"); }
  void ReleaseMouse() override { calls.push_back("release"); }
  void ResizeMainWindow(int outerWidth, int outerHeight) override {
    calls.push_back("resize " + std::to_string(outerWidth) + "x" + std::to_string(outerHeight));
  }

  // The calls after the mouse capture that every press starts with.
  std::vector<std::string> Repaints() const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c != "capture" && c != "release") out.push_back(c);
    }
    return out;
  }
};

}  // namespace zig::test
