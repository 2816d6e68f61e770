#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace zig {

// One piece of long work at a time on a thread of its own, for results the
// window takes when they come (a solution count, a mark) while the user goes
// on working. Starting new work stops the work before it; its result is
// dropped. Ending the job (or destroying it, as closing the window does)
// stops the work and waits for its thread, so nothing runs on after.
class BackgroundJob {
 public:
  // Runs on the job's thread with the stop flag it is to watch; returns
  // what the window's thread does with the result. Its copy of the puzzle
  // is its own: the window's puzzle may change meanwhile.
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
  QObject receiver_;  // delivers the result on the window's thread
  std::thread thread_;
  std::unique_ptr<std::atomic<bool>> stop_;
  std::uint64_t generation_ = 0;
  bool running_ = false;
};

}  // namespace zig
