// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

class QWidget;

namespace zig {

// How long work the user waits for ended.
enum class ProgressEnd {
  kFinished,  // the work ended by itself: its result stands
  kStopped,   // the user stopped it: 中止, Escape or the dialog's close box
  kTimeUp,    // its time limit passed first
  kClosing,   // the main window is closing: nothing more is to be said
};

inline constexpr double kNoTimeLimit = std::numeric_limits<double>::infinity();

// Long work the user waits for (a check, a generation): it runs on a thread
// of its own while the window keeps painting. When it takes longer than the
// delay, a modal dialog titled `title` shows describe(seconds so far), renewed
// several times a second, and a 中止 button.
//
// Unless it finished, the work has been told to stop through its flag, and
// the window goes on at once: the work ends on its own, on a thread nobody
// waits for, so it must own whatever it touches (see worker_threads.h). Only
// a close of the main window waits, painting, until the work has ended. A
// dialog runner that accepts the dialog waits for the work to end.
ProgressEnd RunProgress(QWidget* parent, const QString& title,
                        std::function<QString(double seconds)> describe,
                        std::function<void(const std::atomic<bool>& stop)> work,
                        double secondsAllowed = kNoTimeLimit);

// The end of a run and, when it finished, the work's result.
template <class Result>
struct ProgressRun {
  ProgressEnd end = ProgressEnd::kStopped;
  Result result{};
  bool Finished() const { return end == ProgressEnd::kFinished; }
};

// RunProgress for work that returns its result; the result of work that did
// not finish never reaches the caller.
template <class Result>
ProgressRun<Result> RunWithProgress(QWidget* parent, const QString& title,
                                    std::function<QString(double seconds)> describe,
                                    std::function<Result(const std::atomic<bool>& stop)> work,
                                    double secondsAllowed = kNoTimeLimit) {
  auto box = std::make_shared<Result>();
  ProgressRun<Result> run;
  run.end = RunProgress(
      parent, title, std::move(describe),
      [box, work = std::move(work)](const std::atomic<bool>& stop) { *box = work(stop); },
      secondsAllowed);
  if (run.Finished()) run.result = std::move(*box);
  return run;
}

// Asks the run in progress, if any, to stop because the main window is to
// close: RunProgress then ends with kClosing once its work has ended. False
// when no run is in progress.
bool StopProgressForClose();

// True while RunProgress runs.
bool ProgressRunning();

// How long work runs before the dialog shows; about 0.3 s unless changed
// (tests show it at once). Returns the delay that was in place.
std::chrono::milliseconds SetProgressDelay(std::chrono::milliseconds delay);

// "経過時間: 1.2 秒", the line every progress dialog starts with.
QString ElapsedText(double seconds);

}  // namespace zig
