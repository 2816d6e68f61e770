#pragma once

#include <string>
#include <vector>

#include "core/window_services.h"

namespace zig::test {

// Records what the rules ask of the window, in order, as short strings such
// as "rect 128,50,153,99", "all", "now", "capture", "release", "resize 464x384".
class RecordingWindow : public WindowServices {
 public:
  std::vector<std::string> calls;

  void RepaintRect(const Rect& r) override {
    calls.push_back("rect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                    std::to_string(r.right) + "," + std::to_string(r.bottom));
  }
  void RepaintAll() override { calls.push_back("all"); }
  void RepaintAllNow() override { calls.push_back("now"); }
  void CaptureMouse() override { calls.push_back("capture"); }
  void ReleaseMouse() override { calls.push_back("release"); }
  void ResizeMainWindow(int w, int h) override {
    calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h));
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
