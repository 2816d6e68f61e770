// SPDX-License-Identifier: MIT
#include "app/worker_threads.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace zig {
namespace {

// Keeps the started threads in one mutex-guarded list until they are joined. Each thread sets its
// ended flag as its last step; the next start joins the flagged ones, and JoinAll waits for the
// rest.
struct Worker {
  std::thread thread;
  // Shared with the thread's lambda, so the flag stays valid while the Worker is moved into the
  // list.
  std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
};

class Workers {
 public:
  ~Workers() { JoinAll(); }

  bool Start(std::function<void()> body) {
    std::lock_guard lock(mutex_);
    JoinEndedLocked();
    Worker worker;
    try {
      worker.thread = std::thread([body = std::move(body), ended = worker.ended] {
        body();
        ended->store(true, std::memory_order_release);
      });
    } catch (const std::system_error&) {
      return false;
    }
    workers_.push_back(std::move(worker));
    return true;
  }

  int Running() {
    std::lock_guard lock(mutex_);
    int running = 0;
    for (const Worker& worker : workers_) running += !worker.ended->load(std::memory_order_acquire);
    return running;
  }

  void JoinAll() {
    std::list<Worker> all;
    {
      std::lock_guard lock(mutex_);
      // Taking the list out under the lock and joining outside it lets a body still running call
      // Start or Running without deadlock.
      all.swap(workers_);
    }
    for (Worker& worker : all) worker.thread.join();
  }

 private:
  // A thread whose body has returned is all but gone: joining it costs no
  // wait worth the name.
  void JoinEndedLocked() {
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (it->ended->load(std::memory_order_acquire)) {
        it->thread.join();
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::mutex mutex_;
  std::list<Worker> workers_;
};

Workers& AllWorkers() {
  // Built on first use; its destructor joins whatever is left, as destroying a joinable
  // std::thread would terminate the program.
  static Workers workers;
  return workers;
}

}  // namespace

bool StartWorker(std::function<void()> body) {
  return AllWorkers().Start(std::move(body));
}

int RunningWorkerCount() {
  return AllWorkers().Running();
}

void JoinAllWorkers() {
  AllWorkers().JoinAll();
}

}  // namespace zig
