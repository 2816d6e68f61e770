// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <chrono>

namespace zig::compose {

// A point in time after which long work gives up; Never() does not end.
// It may also carry a stop flag, which another thread sets to end the work
// early, as if its time had come.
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

  // The same deadline, passed as well once *stop is true. The flag must
  // outlive every copy of the deadline.
  Deadline StoppedBy(const std::atomic<bool>* stop) const {
    Deadline copy = *this;
    copy.stop_ = stop;
    return copy;
  }

  // Whether the stop flag has been set, whatever the time.
  bool Stopped() const { return stop_ != nullptr && stop_->load(std::memory_order_relaxed); }

  // Clock::time_point::max() for none; nullptr for none.
  Clock::time_point End() const { return end_; }
  const std::atomic<bool>* StopFlag() const { return stop_; }

  bool Passed() const {
    if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return true;
    return end_ != Clock::time_point::max() && Clock::now() >= end_;
  }

 private:
  explicit Deadline(Clock::time_point end) : end_(end) {}
  Clock::time_point end_;
  const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace zig::compose
