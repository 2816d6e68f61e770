// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace zig {

// One piece of long work at a time on a thread of its own, for results the
// window takes when they come (a solution count, a mark) while the user goes
// on working. Starting new work stops the work before it; its result is
// dropped. Stopping the job (or destroying it, as closing the window does)
// tells the work to stop and returns at once: the work ends on its own flag
// and nothing it finds arrives after.
class BackgroundJob {
 public:
  // Runs on the job's thread with the stop flag it is to watch; returns
  // what the window's thread does with the result. What it reads must be
  // its own (captured by value): it may run on after the job has gone.
  using Work = std::function<std::function<void()>(const std::atomic<bool>& stop)>;

  BackgroundJob() = default;
  ~BackgroundJob();
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  void Start(Work work);
  void Stop();
  // True from Start until the result has been taken or the work stopped.
  bool Running() const { return running_; }

 private:
  // What one piece of work shares with the job: its stop flag, and whether
  // the job still wants its result (guarded, so that the work never posts
  // to a receiver that is going).
  struct Slot {
    std::mutex mutex;
    bool wanted = true;
    std::atomic<bool> stop{false};
  };

  QObject receiver_;  // delivers the result on the window's thread
  std::shared_ptr<Slot> slot_;
  std::uint64_t generation_ = 0;
  bool running_ = false;
};

}  // namespace zig
