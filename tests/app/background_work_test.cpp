// SPDX-License-Identifier: MIT
// Long work off the window's thread: the window never waits for work it has
// stopped, a close or Escape stops the work first, and no result of stopped
// or replaced work arrives.
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "app/background_job.h"
#include "app/command_ids.h"
#include "app/generate_dialog.h"
#include "app/progress_run.h"
#include "app/worker_threads.h"
#include "app_fixture.h"

namespace zig::test {
namespace {

using namespace std::chrono_literals;

// Lets every worker end, the window's thread taking what they post.
void WaitForWorkers() {
  while (RunningWorkerCount() > 0) {
    QCoreApplication::processEvents();
    std::this_thread::yield();
  }
  QCoreApplication::processEvents();
}

// Work that does not look at its stop flag until the test lets it go, as a
// search deep in a step that watches no flag would.
struct DeafWork {
  std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

  std::function<int(const std::atomic<bool>&)> Body() const {
    return [release = release, ended = ended](const std::atomic<bool>&) {
      while (!release->load()) std::this_thread::sleep_for(1ms);
      ended->store(true);
      return 42;
    };
  }
};

// Runs every progress dialog for real, doing `act` to it once it shows.
class ProgressRunTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    previousDelay_ = SetProgressDelay(0ms);
  }
  void TearDown() override {
    SetProgressDelay(previousDelay_);
    WaitForWorkers();
  }

  static DialogRecorder::Answer Acting(std::function<void(QDialog&)> act) {
    return [act](QDialog& dialog) {
      QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
      return dialog.exec();
    };
  }

  std::chrono::milliseconds previousDelay_{};
};

TEST_F(ProgressRunTest, StoppedWorkIsLeftToEndWhileTheWindowGoesOn) {
  const struct {
    const char* name;
    std::function<void(QDialog&)> act;
    double secondsAllowed;
    ProgressEnd end;
  } cases[] = {
      {"中止", [](QDialog& dialog) { dialog.reject(); }, kNoTimeLimit, ProgressEnd::kStopped},
      {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, kNoTimeLimit,
       ProgressEnd::kStopped},
      {"time limit", [](QDialog&) {}, 0.05, ProgressEnd::kTimeUp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialogRecorder dialogs;
    dialogs.SetAnswer(Acting(c.act));
    const DeafWork work;
    const ProgressRun<int> run = RunWithProgress<int>(&frame(), QStringLiteral("作業中"),
                                                      ElapsedText, work.Body(), c.secondsAllowed);
    // Back on the window's thread while the work still runs: nothing waited.
    EXPECT_FALSE(work.ended->load());
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.result, 0);
    work.release->store(true);
    WaitForWorkers();
  }
}

TEST_F(ProgressRunTest, FinishedWorkGivesItsResult) {
  DialogRecorder dialogs;
  dialogs.SetAnswer([](QDialog& dialog) { return dialog.exec(); });
  const ProgressRun<int> run = RunWithProgress<int>(&frame(), QStringLiteral("作業中"), ElapsedText,
                                                    [](const std::atomic<bool>&) { return 7; });
  EXPECT_EQ(run.end, ProgressEnd::kFinished);
  EXPECT_EQ(run.result, 7);
}

// Answers the generate dialog for a long 12 by 12 generation and closes the
// main window once the work is under way, before or after the progress
// dialog shows.
TEST_F(ProgressRunTest, ClosingTheWindowStopsTheGenerationAndThenCloses) {
  const struct {
    const char* name;
    std::chrono::milliseconds delay;
  } cases[] = {{"before the dialog shows", 60s}, {"while the dialog shows", 0ms}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame().show();
    Settle();
    const PuzzleState before = thePuzzle;
    SetProgressDelay(c.delay);
    DialogRecorder dialogs;
    dialogs.SetAnswer([](QDialog& dialog) {
      if (auto* generate = dynamic_cast<CGenerateDlg*>(&dialog)) {
        generate->SizeEdit().setText(QStringLiteral("12"));
        generate->SeedEdit().setText(QStringLiteral("1"));
        generate->TimeEdit().setText(QStringLiteral("600"));
        generate->GradeBox().setCurrentIndex(0);
        generate->accept();
        // The close comes once the generation runs.
        QTimer::singleShot(0, [] { frame().close(); });
        return generate->result();
      }
      if (dialog.windowTitle() == QStringLiteral("問題を作成中")) {
        QTimer::singleShot(0, [] { frame().close(); });
        return dialog.exec();
      }
      return int(QDialog::Accepted);
    });
    frame().OnCommand(ID_COMPOSE_GENERATE);
    Settle();
    EXPECT_FALSE(frame().isVisible());
    // The generation stopped before the window went, and said nothing.
    EXPECT_EQ(RunningWorkerCount(), 0);
    EXPECT_EQ(dialogs.Kinds().back(), c.delay.count() > 0 ? "問題の自動作成" : "問題を作成中");
    EXPECT_TRUE(SameState(before, thePuzzle));
  }
}

// What closing the window does to a search still running: the job goes
// with the view and tells its work to stop; no result arrives after.
TEST(BackgroundJobTest, EndingTheJobStopsItsWorkAndDropsItsResult) {
  bool finished = false;
  std::atomic<bool> started{false};
  auto sawStop = std::make_shared<std::atomic<bool>>(false);
  {
    BackgroundJob job;
    job.Start(
        [&started, sawStop, &finished](const std::atomic<bool>& stop) -> std::function<void()> {
          started = true;
          while (!stop.load()) std::this_thread::sleep_for(1ms);
          sawStop->store(true);
          return [&finished] { finished = true; };
        });
    while (!started.load()) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(job.Running());
  }
  WaitForWorkers();
  EXPECT_TRUE(sawStop->load());
  EXPECT_FALSE(finished);
}

// A result already on its way to the window's thread when the job moved on
// (new work, or a stop) is dropped there.
TEST(BackgroundJobTest, AResultOnItsWayIsDroppedOnceTheJobHasMovedOn) {
  const struct {
    const char* name;
    bool startsNewWork;
  } cases[] = {{"newer work started", true}, {"stopped", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> results;
    BackgroundJob job;
    job.Start([&results](const std::atomic<bool>&) -> std::function<void()> {
      return [&results] { results.push_back(1); };
    });
    // The first work has ended and posted its result; nothing took it yet.
    while (RunningWorkerCount() > 0) std::this_thread::yield();
    const auto release = std::make_shared<std::atomic<bool>>(false);
    if (c.startsNewWork) {
      job.Start([&results, release](const std::atomic<bool>& stop) -> std::function<void()> {
        while (!stop.load() && !release->load()) std::this_thread::sleep_for(1ms);
        return [&results] { results.push_back(2); };
      });
      QCoreApplication::processEvents();
      EXPECT_TRUE(job.Running());
    } else {
      job.Stop();
      QCoreApplication::processEvents();
      EXPECT_FALSE(job.Running());
    }
    EXPECT_TRUE(results.empty());
    job.Stop();
    release->store(true);
    WaitForWorkers();
  }
}

}  // namespace
}  // namespace zig::test
