// SPDX-License-Identifier: MIT
// The window's check and live count in a program that has the SAT engine
// only as its module: the test program is run from prefixes of its own,
// whose module folder holds no module, a broken one or the built one.
#include <QAction>
#include <QMenuBar>
#include <QPainter>

#include "app/command_ids.h"
#include "app/progress_run.h"
#include "app_fixture.h"
#include "ui/paint_board.h"
#include "ui/render_board.h"

namespace zig::test {
namespace {

using namespace std::chrono_literals;

// Handed over by the own search to the SAT engine, which finds two
// solutions in well under a second.
constexpr int kTop[] = {3, 3, 3, 0, 3, 2, 5, 0, 4, 0, 0, 3};
constexpr int kBottom[] = {2, 4, 0, 0, 5, 0, 2, 0, 3, 4, 2, 3};
constexpr int kLeft[] = {2, 4, 0, 0, 0, 0, 2, 4, 1, 4, 3, 0};
constexpr int kRight[] = {3, 2, 5, 3, 7, 0, 6, 0, 0, 2, 4, 4};

class EngineLayoutTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    thePuzzle = PuzzleState{};
    ResetPuzzle(thePuzzle);
    thePuzzle.boardSize = 12;
    thePuzzle.paintPhase = 1;
    thePuzzle.resizePending = 1;
    for (int i = 0; i < 12; ++i) {
      thePuzzle.topLines[i].clue = static_cast<std::int8_t>(kTop[i]);
      thePuzzle.bottomLines[i].clue = static_cast<std::int8_t>(kBottom[i]);
      thePuzzle.leftLines[i].clue = static_cast<std::int8_t>(kLeft[i]);
      thePuzzle.rightLines[i].clue = static_cast<std::int8_t>(kRight[i]);
    }
    view().update();
    Settle();
  }

  void TearDown() override {
    SetProgressDelay(previousDelay_);
    if (LiveCountItem()->isChecked()) frame().OnCommand(ID_VIEW_LIVE_COUNT);
    SettleBackgroundWork();
  }

  static QAction* LiveCountItem() {
    for (QAction* action : frame().menuBar()->findChildren<QAction*>()) {
      if (action->text().startsWith(QStringLiteral("解の数を常に表示"))) return action;
    }
    return nullptr;
  }

  // The check's message box.
  static QString CheckText() {
    DialogRecorder dialogs;
    frame().OnCommand(ID_COMPOSE_CHECK);
    Settle();
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"message"});
    return dialogs.seen.empty() ? QString() : dialogs.seen[0].text;
  }

  // Whether the view shows the live count's note, once counted.
  static bool LiveCountShows(const QString& note) {
    if (!LiveCountItem()->isChecked()) frame().OnCommand(ID_VIEW_LIVE_COUNT);
    const QImage picture = ViewPicture();
    QImage expected = RenderBoardImage(thePuzzle).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&expected);
    DrawStatusNote(painter, thePuzzle, note);
    painter.end();
    return picture == expected.copy(0, 0, picture.width(), picture.height());
  }

  // The check ends long before a progress dialog would show, which the
  // dialog recorder would cancel.
  std::chrono::milliseconds previousDelay_ = SetProgressDelay(600s);
};

TEST_F(EngineLayoutTest, WithoutAUsableEngineTheCheckIsUndecidedAndSaysWhy) {
  const PuzzleState before = thePuzzle;
  const QString text = CheckText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("解の数はわかりませんでした。")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("第二の解法エンジンがありません")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("解がありません"))) << text.toStdString();
  EXPECT_TRUE(SameState(before, thePuzzle));
  // Nor does it take back the status of a check that found two solutions.
  thePuzzle.status = STATUS_OTHER_SOLUTION;
  EXPECT_TRUE(CheckText().startsWith(QStringLiteral("解の数はわかりませんでした。")));
  EXPECT_EQ(thePuzzle.status, STATUS_OTHER_SOLUTION);
  thePuzzle.status = STATUS_NONE;
  view().update();
  EXPECT_TRUE(LiveCountShows(QStringLiteral("解:不明")));
}

TEST_F(EngineLayoutTest, WithTheEngineTheCheckFindsSeveral) {
  const QString text = CheckText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("解が複数あります。"))) << text.toStdString();
  EXPECT_EQ(thePuzzle.status, STATUS_OTHER_SOLUTION);
  thePuzzle.status = STATUS_NONE;
  view().update();
  EXPECT_TRUE(LiveCountShows(QStringLiteral("解:複数")));
}

}  // namespace
}  // namespace zig::test
