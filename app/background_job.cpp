// SPDX-License-Identifier: MIT
#include "app/background_job.h"

#include <utility>

#include "app/worker_threads.h"

namespace zig {

BackgroundJob::~BackgroundJob() {
  Stop();
}

void BackgroundJob::Start(Work work) {
  Stop();
  auto slot = std::make_shared<Slot>();
  const std::uint64_t generation = ++generation_;
  slot_ = slot;
  running_ = true;
  const bool started = StartWorker([this, generation, slot, work = std::move(work)] {
    std::function<void()> finish = work(slot->stop);
    std::lock_guard lock(slot->mutex);
    if (!slot->wanted || slot->stop.load()) return;
    // Queued to the receiver, which lives on the window's thread as long as
    // the slot is wanted; a delivery for work stopped after this finds
    // another generation.
    QMetaObject::invokeMethod(
        &receiver_,
        [this, generation, finish = std::move(finish)] {
          if (generation != generation_) return;
          running_ = false;
          slot_.reset();
          if (finish) finish();
        },
        Qt::QueuedConnection);
  });
  if (!started) Stop();
}

void BackgroundJob::Stop() {
  if (slot_) {
    std::lock_guard lock(slot_->mutex);
    slot_->stop.store(true);
    slot_->wanted = false;
  }
  slot_.reset();
  ++generation_;
  running_ = false;
}

}  // namespace zig
