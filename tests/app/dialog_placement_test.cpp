// SPDX-License-Identifier: MIT
// Where the dialogs stand: centred over the main window as it is drawn,
// frames included, and never off the screen.
#include "app/dialog_placement.h"

#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/command_ids.h"
#include "app_fixture.h"

namespace zig::test {
namespace {

TEST(CentredFramePositionTest, CentresOverTheOwnerInsideTheScreen) {
  struct Case {
    const char* name;
    QRect owner;
    QSize dialog;
    QRect screen;
    QPoint expected;
  };
  const QRect screen(0, 0, 1024, 768);
  const Case cases[] = {
      {"centred", {10, 10, 464, 384}, {180, 89}, screen, {152, 157}},
      {"odd leftover goes right and down", {0, 0, 101, 101}, {50, 50}, screen, {25, 25}},
      {"past the right and bottom edges", {900, 700, 400, 300}, {200, 100}, screen, {824, 668}},
      {"past the left and top edges", {-300, -200, 200, 100}, {180, 89}, screen, {0, 0}},
      {"larger than the screen", {0, 0, 464, 384}, {1100, 800}, screen, {0, 0}},
      {"second screen", {1100, 50, 400, 300}, {180, 90}, {1024, 0, 800, 600}, {1210, 155}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CentredFramePosition(c.owner, c.dialog, c.screen), c.expected);
  }
}

class DialogPlacementTest : public AppTest {
 protected:
  void TearDown() override {
    frame().move(10, 10);
    Settle();
  }

  // A real X server shows and moves the window when it gets round to it; a
  // busy machine must not leave the test measuring the old place, nor the
  // size the window has before its first paint gives it its own.
  static void MoveFrameTo(QPoint where) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    frame().View().repaint();
    Settle();
    frame().move(where);
    EXPECT_TRUE(QTest::qWaitFor([where] { return frame().pos() == where; }, 30000));
    Settle();
  }

  // Opens the dialog of a command, notes where its frame stands, and
  // cancels it.
  static QRect DialogFrameOf(int command) {
    QRect seen;
    QTimer::singleShot(0, [&seen] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      seen = dialog->frameGeometry();
      dialog->reject();
    });
    QTimer::singleShot(5000, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
      }
    });
    frame().OnCommand(command);
    return seen;
  }

  // Twice the distance between the centres, so that a centre between two
  // pixels stays exact.
  static QPoint TwiceCentreOffset(const QRect& a, const QRect& b) {
    const auto twiceCentre = [](const QRect& r) {
      return QPoint(2 * r.left() + r.width(), 2 * r.top() + r.height());
    };
    return twiceCentre(a) - twiceCentre(b);
  }
};

const int kDialogCommands[] = {ID_HELP_RULES, ID_HELP_CREATE, ID_HELP_ANSWER, ID_APP_ABOUT,
                               ID_BOARD_SIZE};

TEST_F(DialogPlacementTest, DialogsStandCentredOverTheWindow) {
  for (const QPoint windowAt : {QPoint(10, 10), QPoint(230, 140)}) {
    MoveFrameTo(windowAt);
    const QRect window = frame().frameGeometry();
    for (int command : kDialogCommands) {
      SCOPED_TRACE(testing::Message() << "command " << command << " window at " << windowAt.x()
                                      << "," << windowAt.y());
      const QRect dialog = DialogFrameOf(command);
      ASSERT_FALSE(dialog.isEmpty());
      const QPoint offset = TwiceCentreOffset(dialog, window);
      EXPECT_LE(std::abs(offset.x()), 1);
      EXPECT_LE(std::abs(offset.y()), 1);
    }
  }
}

TEST_F(DialogPlacementTest, DialogsStayOnTheScreen) {
  const QRect screen = frame().screen()->availableGeometry();
  for (const QPoint windowAt : {screen.bottomRight() - QPoint(100, 80), screen.topLeft()}) {
    MoveFrameTo(windowAt);
    for (int command : kDialogCommands) {
      SCOPED_TRACE(testing::Message() << "command " << command << " window at " << windowAt.x()
                                      << "," << windowAt.y());
      const QRect dialog = DialogFrameOf(command);
      ASSERT_FALSE(dialog.isEmpty());
      EXPECT_TRUE(screen.contains(dialog));
    }
  }
}

}  // namespace
}  // namespace zig::test
