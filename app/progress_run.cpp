/*
 * Runs a piece of work on its own thread while the calling thread keeps an event loop turning,
 * first a short one without user input, then a modal dialog. The two sides share two flags: done,
 * set by the worker when the work returns, and stop, set by the caller on a cancel. Both live on
 * the caller's stack, so the thread is joined before they go.
 */
#include "app/progress_run.h"

#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <thread>
#include <utility>

#include "app/dialog_templates.h"
#include "app/modal_runner.h"

namespace zig {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds& Delay() {
  static std::chrono::milliseconds delay{300};
  return delay;
}

// Renewed this often while the work runs.
constexpr int kTickMilliseconds = 100;

class ProgressDialog : public QDialog {
 public:
  ProgressDialog(QWidget* parent, const QString& title) : QDialog(parent) {
    setWindowTitle(title);
    setFont(DialogFont());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);
    // Room for 24 wide characters, so that the fixed-size dialog keeps its width while shorter
    // texts change.
    label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(QString(24, QChar(0x3042))));
    layout->addWidget(label_);
    auto* buttons = new QHBoxLayout;
    auto* stop = new QPushButton(QStringLiteral("中止"), this);
    // Keeps Return from pressing the stop button.
    stop->setAutoDefault(false);
    connect(stop, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(stop);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }

  void Show(const QString& text) { label_->setText(text); }

 private:
  QLabel* label_;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Lets the window paint (but takes no input) until the work is done or the
// delay is over. True when the work is done.
bool WaitBriefly(const std::atomic<bool>& done, Clock::time_point start) {
  // With no delay the dialog shows even for work already done; the first tick, after about 100 ms,
  // then closes it.
  if (Delay().count() <= 0) return false;
  if (done.load()) return true;
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(5);
  // The worker sets a plain flag that wakes no event loop, so it is polled.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done.load() || Clock::now() - start >= Delay()) loop.quit();
  });
  poll.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return done.load();
}

}  // namespace

bool RunWithProgress(QWidget* parent, const QString& title,
                     const std::function<QString(double seconds)>& describe,
                     const std::function<void(const std::atomic<bool>& stop)>& work) {
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
  const Clock::time_point start = Clock::now();
  std::thread thread([&] {
    work(stop);
    // Set only after work has returned, so whoever reads true finds its results complete.
    done.store(true);
  });
  // Whichever way this is left, the work has ended before its flags go.
  struct Joiner {
    std::thread& thread;
    ~Joiner() { thread.join(); }
  } joiner{thread};

  if (WaitBriefly(done, start)) return true;

  ProgressDialog dialog(parent, title);
  dialog.Show(describe(SecondsSince(start)));
  QTimer tick;
  tick.setInterval(kTickMilliseconds);
  QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
    if (done.load()) {
      dialog.accept();
      return;
    }
    dialog.Show(describe(SecondsSince(start)));
  });
  tick.start();
  const int result = RunModal(dialog);
  tick.stop();
  if (result != QDialog::Accepted) {
    // Set before the joiner's destructor runs, or the join would wait for the work to reach its
    // natural end. Work that ignores the flag still holds up the return.
    stop.store(true);
    return false;
  }
  return true;  // the joiner waits for work an accepting runner left running
}

std::chrono::milliseconds SetProgressDelay(std::chrono::milliseconds delay) {
  return std::exchange(Delay(), delay);
}

QString ElapsedText(double seconds) {
  return QStringLiteral("経過時間: %1 秒").arg(seconds, 0, 'f', 1);
}

}  // namespace zig
