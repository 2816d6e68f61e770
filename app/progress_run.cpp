// SPDX-License-Identifier: MIT
#include "app/progress_run.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "app/dialog_templates.h"
#include "app/modal_runner.h"
#include "app/worker_threads.h"

namespace zig {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds& Delay() {
  static std::chrono::milliseconds delay{300};
  return delay;
}

// Renewed this often while the work runs.
constexpr int kTickMilliseconds = 100;
// How often the window's thread looks whether the work has ended, while it
// waits for that.
constexpr int kPollMilliseconds = 5;

// The button, Escape and the close box all end in reject(), which RunProgress takes as a stop by
// the user unless the time limit or a close of the main window left its own mark.
class ProgressDialog : public QDialog {
 public:
  ProgressDialog(QWidget* parent, const QString& title) : QDialog(parent) {
    setWindowTitle(title);
    setFont(DialogFont());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);
    // Twenty-four full-width characters as a floor, so that the fixed-size layout does not change
    // its width with each short text.
    label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(QString(24, QChar(0x3042))));
    layout->addWidget(label_);
    auto* buttons = new QHBoxLayout;
    auto* stop = new QPushButton(QCoreApplication::translate("Progress", "中止"), this);
    stop->setAutoDefault(false);
    connect(stop, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(stop);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }

  void Show(const QString& text) { label_->setText(text); }

 protected:
  // Escape is 中止 wherever the focus is, the button included.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      reject();
      return;
    }
    QDialog::keyPressEvent(event);
  }

 private:
  QLabel* label_;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// What the window's thread shares with the work's thread.
struct SharedRun {
  // Held through a shared_ptr by both sides, since the worker may outlive RunProgress after a
  // stop. The window sets `stop`, the worker sets `done`.
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
};

// The run in progress, as a close of the main window sees it.
struct ActiveRun {
  bool closing = false;
  QPointer<QDialog> dialog;
};

// The innermost run, or null when there is none. It points into the stack frame of RunProgress,
// which puts the outer run back before it returns.
ActiveRun*& CurrentRun() {
  static ActiveRun* run = nullptr;
  return run;
}

// Paints but takes no input until `until` holds or the deadline passes.
// True when `until` holds.
bool PaintUntil(const std::function<bool()>& until, Clock::time_point deadline) {
  if (until()) return true;
  if (Clock::now() >= deadline) return false;
  // The worker posts no event when it ends, so a timer has to look at the condition. User input
  // stays queued until a loop that accepts it runs.
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(kPollMilliseconds);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (until() || Clock::now() >= deadline) loop.quit();
  });
  poll.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return until();
}

Clock::time_point DeadlineAfter(Clock::time_point start, double seconds) {
  // Negated so that NaN, like infinity, means no limit; a huge finite value could overflow the
  // clock's integer count. Negative limits become zero: -5 gives a deadline equal to `start`.
  if (!(seconds < 3e9)) return Clock::time_point::max();
  return start + std::chrono::duration_cast<Clock::duration>(
                     std::chrono::duration<double>(std::max(seconds, 0.0)));
}

}  // namespace

ProgressEnd RunProgress(QWidget* parent, const QString& title,
                        std::function<QString(double seconds)> describe,
                        std::function<void(const std::atomic<bool>& stop)> work,
                        double secondsAllowed) {
  const auto shared = std::make_shared<SharedRun>();
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = DeadlineAfter(start, secondsAllowed);
  if (!StartWorker([shared, work = std::move(work)] {
        work(shared->stop);
        // This release store pairs with the acquire load in `done`: once that reads true, whatever
        // the work wrote, such as the result in RunWithProgress, is visible to the window's
        // thread.
        shared->done.store(true, std::memory_order_release);
      })) {
    return ProgressEnd::kStopped;
  }
  const auto done = [&shared] { return shared->done.load(std::memory_order_acquire); };

  ActiveRun active;
  // Runs can nest, since events are handled while one waits; Restore puts the outer one back on
  // every return path below.
  ActiveRun* const outer = std::exchange(CurrentRun(), &active);
  struct Restore {
    ActiveRun* outer;
    ~Restore() { CurrentRun() = outer; }
  } restore{outer};

  // However it ends unfinished, the work is told to stop and left to end on
  // its own; only a close waits for it.
  const auto leave = [&](ProgressEnd end) {
    if (end == ProgressEnd::kFinished) return end;
    shared->stop.store(true);
    if (active.closing) {
      PaintUntil(done, Clock::time_point::max());
      return ProgressEnd::kClosing;
    }
    return end;
  };

  const Clock::time_point shown = start + Delay();
  const auto briefly = [&] { return done() || active.closing; };
  // With a delay of 300 ms and a limit of 100 ms the wait ends at 100 ms, and unfinished work ends
  // as kTimeUp without a dialog. A zero delay skips the wait, so the dialog opens even for work
  // already done.
  if (Delay().count() > 0 && PaintUntil(briefly, std::min(shown, deadline))) {
    // Not done here means that a close cut the wait short; `leave` turns kStopped into kClosing.
    return leave(done() ? ProgressEnd::kFinished : ProgressEnd::kStopped);
  }
  if (Clock::now() >= deadline && !done()) return leave(ProgressEnd::kTimeUp);

  ProgressDialog dialog(parent, title);
  active.dialog = &dialog;
  dialog.Show(describe(SecondsSince(start)));
  bool timeUp = false;
  QTimer tick;
  tick.setInterval(kTickMilliseconds);
  QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
    if (done()) {
      dialog.accept();
      return;
    }
    dialog.Show(describe(SecondsSince(start)));
  });
  tick.start();
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &dialog, [&] {
    // Work that ended just before the limit still counts as finished: the next tick accepts the
    // dialog.
    if (done()) return;
    timeUp = true;
    dialog.reject();
  });
  if (deadline != Clock::time_point::max()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    limit.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
  }
  const int result = RunModal(dialog);
  tick.stop();
  limit.stop();
  active.dialog = nullptr;
  // Tested before the dialog's result, so a close wins even over work that finished in the
  // meantime.
  if (active.closing) return leave(ProgressEnd::kClosing);
  if (result == QDialog::Accepted) {
    // A runner that accepted the dialog without running it: the work is
    // waited for, painting.
    PaintUntil(done, Clock::time_point::max());
    return ProgressEnd::kFinished;
  }
  return leave(timeUp ? ProgressEnd::kTimeUp : ProgressEnd::kStopped);
}

bool StopProgressForClose() {
  ActiveRun* run = CurrentRun();
  if (run == nullptr) return false;
  run->closing = true;
  // Rejecting ends the modal loop. Before the dialog exists, the closing flag alone ends the wait
  // at its next poll.
  if (run->dialog) run->dialog->reject();
  return true;
}

bool ProgressRunning() {
  return CurrentRun() != nullptr;
}

std::chrono::milliseconds SetProgressDelay(std::chrono::milliseconds delay) {
  return std::exchange(Delay(), delay);
}

QString ElapsedText(double seconds) {
  return QCoreApplication::translate("Progress", "経過時間: %1 秒").arg(seconds, 0, 'f', 1);
}

}  // namespace zig
