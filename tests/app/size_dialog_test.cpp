// SPDX-License-Identifier: MIT
// The board size dialog, driven through its real modal loop.
#include <QLineEdit>
#include <QMessageBox>

#include "app/command_ids.h"
#include "app_fixture.h"
#include "size_driver.h"

namespace zig::test {
namespace {

// Runs the size command through its real modal loop and checks the puzzle and window it leaves
// behind. Each test queues its input with WhenSizeDialogOpens before sending ID_BOARD_SIZE,
// because OnCommand returns only once the dialog has closed. The fixture's modal runner lets that
// dialog execute but records and answers message boxes at once.
class SizeDialogTest : public AppTest {
 protected:
  // Prompts of the dialog are answered here; the dialog itself runs for real.
  void SetUp() override {
    AppTest::SetUp();
    previous_ = SetModalRunner([this](QDialog& dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        prompts_.push_back(box->text());
        return int(QMessageBox::Ok);
      }
      return dialog.exec();
    });
  }
  // The runner captures this fixture, so it must be replaced before the fixture is destroyed.
  void TearDown() override { SetModalRunner(previous_); }

  std::vector<QString> prompts_;
  ModalRunner previous_;
};

TEST_F(SizeDialogTest, OkStartsAnEmptyBoardOfTheNewSize) {
  struct Case {
    const char* typed;
    int size;
    QSize window;
  };
  // Window sizes follow 24 * size + 320 by 24 * size + 240: size 12 gives 288 + 320 = 608 and 288
  // + 240 = 528.
  const Case cases[] = {
      {"12", 12, {608, 528}},
      {"4", 4, {416, 336}},
      {" 4 ", 4, {416, 336}},  // unchanged size still clears
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    thePuzzle.mode = MODE_ANSWERING;
    thePuzzle.cells[2][1].value = 3;
    thePuzzle.topLines[0].clue = 2;
    // The highest number differs from the expected 1, so the reset shows.
    thePuzzle.selectedNumber = thePuzzle.boardSize;
    QString shown;
    WhenSizeDialogOpens([&](CSizeDlg& dialog) {
      shown = dialog.SizeEdit().text();
      dialog.SizeEdit().setText(QString::fromUtf8(c.typed));
      ClickButton(dialog, IDOK);
    });
    const int sizeBefore = thePuzzle.boardSize;
    frame().OnCommand(ID_BOARD_SIZE);
    EXPECT_EQ(shown, QString::number(sizeBefore));
    Settle();
    EXPECT_EQ(thePuzzle.boardSize, c.size);
    EXPECT_EQ(thePuzzle.selectedNumber, 1);
    EXPECT_EQ(thePuzzle.mode, MODE_CREATE);
    EXPECT_EQ(thePuzzle.cells[2][1].value, 0);
    EXPECT_EQ(thePuzzle.topLines[0].clue, 0);
    EXPECT_EQ(thePuzzle.paintPhase, 2);
    EXPECT_EQ(OuterSize(), c.window);
    EXPECT_TRUE(prompts_.empty());
  }
}

TEST_F(SizeDialogTest, BadSizeKeepsTheDialogOpenUntilCancelled) {
  thePuzzle.topLines[0].clue = 2;
  const PuzzleState before = thePuzzle;
  // 3 and 13 lie just outside the sizes 4 and 12 accepted above.
  const char* typed[] = {"3", "13", "", "abc", "5x", "-4"};
  std::vector<bool> stayedOpen;
  std::vector<bool> focusInEdit;
  WhenSizeDialogOpens([&](CSizeDlg& dialog) {
    for (const char* text : typed) {
      dialog.SizeEdit().setText(QString::fromUtf8(text));
      ClickButton(dialog, IDOK);
      // The click is handled synchronously, so an accepted entry would already have hidden the
      // dialog.
      stayedOpen.push_back(dialog.isVisible());
      focusInEdit.push_back(dialog.focusWidget() == &dialog.SizeEdit());
    }
    // Ends the modal loop; otherwise OnCommand would block until the driver's five-second timeout.
    ClickButton(dialog, IDCANCEL);
  });
  frame().OnCommand(ID_BOARD_SIZE);
  Settle();
  EXPECT_EQ(stayedOpen, std::vector<bool>(std::size(typed), true));
  EXPECT_EQ(focusInEdit, std::vector<bool>(std::size(typed), true));
  EXPECT_EQ(prompts_.size(), std::size(typed));
  EXPECT_TRUE(SameState(before, thePuzzle));
}

TEST_F(SizeDialogTest, EscapeChangesNothing) {
  const PuzzleState before = thePuzzle;
  WhenSizeDialogOpens([](CSizeDlg& dialog) {
    // 9 lies between accepted sizes, so only Escape can account for the unchanged board.
    dialog.SizeEdit().setText(QStringLiteral("9"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  frame().OnCommand(ID_BOARD_SIZE);
  Settle();
  EXPECT_TRUE(SameState(before, thePuzzle));
}

}  // namespace
}  // namespace zig::test
