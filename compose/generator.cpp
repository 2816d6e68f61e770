// SPDX-License-Identifier: MIT
#include "compose/generator.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "compose/deadline.h"
#include "compose/exact_route.h"
#include "compose/graded_route.h"

namespace zig::compose {
namespace {

using Clock = std::chrono::steady_clock;

// From this size on, a count of solutions is too costly to walk a square
// towards uniqueness in reasonable time, while the solver stays cheap.
constexpr int kSolverRouteFrom = 10;
// Longest wait between two progress calls.
constexpr auto kProgressEvery = std::chrono::milliseconds(500);
// How often the run looks at the caller's stop flag, whose setting comes with
// no notice: a stop should end the run at once, not at the next report.
constexpr auto kStopLookEvery = std::chrono::milliseconds(5);

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One running attempt, which may be told to stop.
struct Running {
  int attempt;
  std::shared_ptr<std::atomic<bool>> stop;
};

// The attempts at one puzzle of the run. It is known once an attempt has
// succeeded and every attempt numbered below that one has failed.
struct PuzzleWork {
  int nextAttempt = 0;
  int succeeded = INT_MAX;
  std::vector<Running> running;
  std::unique_ptr<GeneratedPuzzle> made;
  Clock::time_point started;
  bool begun = false;

  bool Known() const {
    return succeeded != INT_MAX &&
           std::none_of(running.begin(), running.end(),
                        [&](const Running& r) { return r.attempt < succeeded; });
  }
};

class Run {
 public:
  Run(const GenerateOptions& options, const GenerateProgressFn& progress)
      : options_(options),
        progress_(progress),
        start_(Clock::now()),
        deadline_(Deadline::AfterSeconds(options.seconds).StoppedBy(&stop_)),
        request_{options.n, options.grade, options.clues, options.symmetry},
        route_(RouteFor(options.n, options.grade, options.clues)) {}

  GenerateResult Go() {
    if (!BoardSizeInRange(options_.n) || options_.count < 1) return result_;
    // Every puzzle made has one solution; these grades cannot be met.
    if (options_.grade == Grade::kSeveral || options_.grade == Grade::kNone) return result_;
    if (ImpossibleRequest(request_) != nullptr) return result_;
    const int jobs = options_.jobs > 0 ? options_.jobs : DefaultJobs(options_);
    result_.threads = jobs;
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i) {
      // Short of memory, the threads that started do the work; with none,
      // the caller hears of it.
      try {
        threads.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        if (threads.empty()) throw;
        break;
      }
    }
    Watch();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_.store(true);
      for (auto& [index, work] : works_) {
        for (Running& r : work.running) r.stop->store(true);
      }
    }
    changed_.notify_all();
    for (std::thread& thread : threads) thread.join();
    result_.tally = Tally();
    result_.fewestSolutions = result_.tally.fewestSolutions;
    return result_;
  }

 private:
  // The calling thread: hands the puzzles on in order as they become known,
  // and reports in between.
  void Watch() {
    auto lastReport = Clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait_until(lock, NextLook(lastReport), [&] {
        return Known(delivered_) || deadline_.Passed() || StoppedFromOutside();
      });
      while (delivered_ < options_.count && Known(delivered_)) {
        std::unique_ptr<GeneratedPuzzle> made = std::move(works_[delivered_].made);
        works_.erase(delivered_);
        ++delivered_;
        // The window of puzzles the threads may work on moved on.
        changed_.notify_all();
        lock.unlock();
        ++result_.puzzlesMade;
        const bool go = Report(made.get());
        if (options_.keepPuzzles) result_.puzzles.push_back(std::move(*made));
        lastReport = Clock::now();
        lock.lock();
        if (!go) return;
      }
      if (delivered_ == options_.count) return;
      if (deadline_.Passed() || StoppedFromOutside()) {
        result_.timedOut = true;
        return;
      }
      if (Clock::now() - lastReport >= kProgressEvery) {
        lock.unlock();
        const bool go = Report(nullptr);
        lastReport = Clock::now();
        lock.lock();
        if (!go) return;
      }
    }
  }

  // The next report, the deadline or the next look at the caller's flag,
  // whichever comes first: nothing else tells the watch of them.
  Clock::time_point NextLook(Clock::time_point lastReport) const {
    Clock::time_point next = std::min(lastReport + kProgressEvery, deadline_.End());
    if (options_.stop != nullptr) next = std::min(next, Clock::now() + kStopLookEvery);
    return next;
  }

  // The run is over for the workers: an attempt begun now could not count.
  bool Over() const { return deadline_.Passed() || StoppedFromOutside(); }

  // The caller's flag ends the run as if its time had come.
  bool StoppedFromOutside() const {
    return options_.stop != nullptr && options_.stop->load(std::memory_order_relaxed);
  }

  bool Known(int index) {
    auto found = works_.find(index);
    return found != works_.end() && found->second.Known();
  }

  // A worker thread: takes the next attempt, makes it, records the outcome.
  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      int index = -1;
      Running running{};
      while (!Over() && !NextAttempt(index, running)) changed_.wait(lock);
      if (Over()) return;
      lock.unlock();
      GeneratedPuzzle made;
      RandomSource random = AttemptRandom(options_.seed, index, running.attempt);
      // The run's end reaches the attempt through its own flag, set by Go.
      const Deadline deadline = deadline_.StoppedBy(running.stop.get());
      const bool ok = route_ == GenerateRoute::kSolver
                          ? GradedAttempt(request_, random, deadline, tally_, made)
                          : ExactAttempt(request_, random, deadline, tally_, made);
      lock.lock();
      Record(index, running, ok && !deadline.Passed(), made);
      changed_.notify_all();
    }
  }

  // The first puzzle still open gets every thread; one whose answer only
  // waits for lower attempts lets the threads move on to the next.
  bool NextAttempt(int& index, Running& running) {
    const int lookAhead = std::min(options_.count, delivered_ + 64);
    for (int k = delivered_; k < lookAhead; ++k) {
      PuzzleWork& work = works_[k];
      if (work.succeeded != INT_MAX) continue;
      if (!work.begun) {
        work.begun = true;
        work.started = Clock::now();
      }
      running = Running{work.nextAttempt++, std::make_shared<std::atomic<bool>>(false)};
      work.running.push_back(running);
      index = k;
      return true;
    }
    return false;
  }

  void Record(int index, const Running& running, bool ok, const GeneratedPuzzle& made) {
    if (index < delivered_) return;
    // An attempt the end of the run cut short has not failed: the puzzle
    // stays unknown rather than going to a later attempt.
    if (!ok && deadline_.Passed()) return;
    PuzzleWork& work = works_[index];
    std::erase_if(work.running, [&](const Running& r) { return r.attempt == running.attempt; });
    if (!ok || running.attempt > work.succeeded) return;
    work.succeeded = running.attempt;
    work.made = std::make_unique<GeneratedPuzzle>(made);
    work.made->index = index;
    work.made->seconds = SecondsSince(work.started);
    // Later attempts can no longer matter.
    for (Running& r : work.running) {
      if (r.attempt > running.attempt) r.stop->store(true);
    }
  }

  GenerateTally Tally() const {
    GenerateTally tally;
    tally.seconds = SecondsSince(start_);
    tally.squaresTried = tally_.squaresTried.load();
    tally.fewestSolutions = tally_.fewestSolutions.load();
    tally.otherGrades = tally_.otherGrades.load();
    tally.patternRefusals = tally_.patternRefusals.load();
    return tally;
  }

  // False when the callback asked to stop.
  bool Report(const GeneratedPuzzle* finished) {
    if (!progress_) return true;
    GenerateProgress progress;
    progress.puzzlesDone = result_.puzzlesMade;
    progress.tally = Tally();
    progress.fewestSolutions = finished ? 1 : progress.tally.fewestSolutions;
    progress.finished = finished;
    result_.stopped = !progress_(progress);
    return !result_.stopped;
  }

  const GenerateOptions& options_;
  const GenerateProgressFn& progress_;
  const Clock::time_point start_;
  std::atomic<bool> stop_{false};
  const Deadline deadline_;
  const AttemptRequest request_;
  const GenerateRoute route_;
  AttemptTally tally_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<int, PuzzleWork> works_;
  int delivered_ = 0;
  GenerateResult result_;
};

}  // namespace

int CpusGiven() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int DefaultJobs(const GenerateOptions& options) {
  const bool hardGrade = options.grade == Grade::kDeep || options.grade == Grade::kBeyond;
  if (options.n <= kQuickPuzzlesUpTo && !hardGrade) return 1;
  const int cpus = CpusGiven();
  // Without a grade to meet, the first attempt at a puzzle nearly always
  // succeeds: a thread beyond the count would only make attempts that are
  // thrown away.
  if (!options.grade) return std::min(cpus, std::max(1, options.count));
  return cpus;
}

GenerateRoute RouteFor(int n, std::optional<Grade> grade, ClueAmount clues) {
  // From this size on, the exact search rarely improves a square until its
  // full clue set is unique; the solver's route reaches unique squares and
  // then lets the exact search take clues away while they stay unique.
  if (grade == Grade::kBeyond)
    return n >= kSolverRouteFrom && clues != ClueAmount::kAll ? GenerateRoute::kSolver
                                                              : GenerateRoute::kExactSearch;
  if (grade) return GenerateRoute::kSolver;
  return n >= kSolverRouteFrom ? GenerateRoute::kSolver : GenerateRoute::kExactSearch;
}

GenerateResult Generate(const GenerateOptions& options, const GenerateProgressFn& progress) {
  return Run(options, progress).Go();
}

}  // namespace zig::compose
