#pragma once

#include <chrono>

namespace zig::compose {

// A point in time after which long work gives up; Never() does not end.
class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  static Deadline Never() { return Deadline(Clock::time_point::max()); }
  static Deadline After(Clock::duration budget) { return Deadline(Clock::now() + budget); }
  // Budgets beyond a century count as none; a budget of 0 or less has
  // passed already.
  static Deadline AfterSeconds(double seconds) {
    if (!(seconds < 3e9)) return Never();
    if (seconds < 0) seconds = 0;
    return After(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
  }

  bool Passed() const { return end_ != Clock::time_point::max() && Clock::now() >= end_; }

 private:
  explicit Deadline(Clock::time_point end) : end_(end) {}
  Clock::time_point end_;
};

}  // namespace zig::compose
