#include "app/background_job.h"

#include <utility>

namespace zig {

BackgroundJob::~BackgroundJob() {
  Stop();
}

void BackgroundJob::Start(Work work) {
  Stop();
  stop_ = std::make_unique<std::atomic<bool>>(false);
  const std::uint64_t generation = ++generation_;
  running_ = true;
  thread_ = std::thread([this, generation, work = std::move(work), stop = stop_.get()] {
    std::function<void()> finish = work(*stop);
    if (stop->load()) return;
    // Queued to the receiver, which lives on the window's thread; a
    // delivery for work stopped meanwhile finds another generation.
    QMetaObject::invokeMethod(
        &receiver_,
        [this, generation, finish = std::move(finish)] {
          if (generation != generation_) return;
          if (thread_.joinable()) thread_.join();
          running_ = false;
          if (finish) finish();
        },
        Qt::QueuedConnection);
  });
}

void BackgroundJob::Stop() {
  if (stop_) stop_->store(true);
  if (thread_.joinable()) thread_.join();
  ++generation_;
  running_ = false;
}

}  // namespace zig
