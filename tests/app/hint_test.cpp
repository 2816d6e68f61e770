// SPDX-License-Identifier: MIT
#include <QDir>

#include "app/command_ids.h"
#include "app/progress_run.h"
#include "app_fixture.h"
#include "ui/render_board.h"

namespace zig {
namespace {

class HintTest : public test::AppTest {
 protected:
  static void Hint() {
    view().OnCmdMsg(ID_COMPOSE_HINT);
    Settle();
  }

  static QImage Plain() {
    const QImage plain = RenderBoardImage(thePuzzle).convertToFormat(QImage::Format_RGB32);
    const QImage shown = ViewPicture();
    return plain.copy(0, 0, shown.width(), shown.height());
  }

  // Pictures to look at when ZIG_HINT_PICTURES names a folder.
  static void Keep(const QImage& picture, const char* name) {
    const QByteArray folder = qgetenv("ZIG_HINT_PICTURES");
    if (!folder.isEmpty()) picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
  }

  static QImage CellOf(const QImage& picture, int column, int row) {
    return picture.copy(80 + 24 * column, 100 + 24 * row, 25, 25);
  }
};

TEST_F(HintTest, TwoPressesShowTheRuleThenItsConclusionAndChangeNothing) {
  test::PutRulesExampleIn(MODE_ANSWER_START);
  view().repaint();
  const QImage before = ViewPicture();
  EXPECT_EQ(before, Plain());
  const PuzzleState state = thePuzzle;

  Hint();
  const QImage reads = ViewPicture();
  Keep(reads, "hint-reads.png");
  EXPECT_TRUE(SameState(thePuzzle, state));
  EXPECT_NE(reads, before);
  // The clue 4 above column 4 makes the column rise: its cells are outlined.
  EXPECT_NE(CellOf(reads, 3, 0), CellOf(before, 3, 0));
  EXPECT_EQ(CellOf(reads, 0, 0), CellOf(before, 0, 0));

  Hint();
  const QImage conclusion = ViewPicture();
  Keep(conclusion, "hint-conclusion.png");
  EXPECT_TRUE(SameState(thePuzzle, state));
  EXPECT_NE(CellOf(conclusion, 3, 2), CellOf(reads, 3, 2));

  // The player takes the hint: the field changed, so the hint is gone and
  // the window is the plain board again.
  thePuzzle.mode = MODE_ANSWERING;
  for (int r = 0; r < 4; ++r) thePuzzle.cells[3][r].value = static_cast<std::int8_t>(r + 1);
  view().repaint();
  EXPECT_EQ(ViewPicture(), Plain());

  // The next hint starts from the towers entered.
  Hint();
  const QImage next = ViewPicture();
  EXPECT_NE(next, Plain());
  EXPECT_EQ(CellOf(next, 3, 0), CellOf(Plain(), 3, 0));
  // It rules heights out of the cells below column 1's clue: they show
  // struck through, and the field still holds only the player's towers.
  Hint();
  const QImage crossed = ViewPicture();
  Keep(crossed, "hint-excludes.png");
  EXPECT_NE(CellOf(crossed, 0, 3), CellOf(next, 0, 3));
  EXPECT_EQ(thePuzzle.cells[0][3].value, 0);
}

TEST_F(HintTest, AWrongTowerIsNamedAndOutlinedFirst) {
  test::PutRulesExampleIn(MODE_ANSWERING);
  thePuzzle.cells[0][0].value = 1;  // the solution has 4 there
  view().repaint();
  const QImage before = ViewPicture();
  const PuzzleState state = thePuzzle;
  Hint();
  const QImage mistake = ViewPicture();
  Keep(mistake, "hint-mistake.png");
  EXPECT_TRUE(SameState(thePuzzle, state));
  EXPECT_NE(CellOf(mistake, 0, 0), CellOf(before, 0, 0));
  EXPECT_EQ(CellOf(mistake, 2, 2), CellOf(before, 2, 2));
}

TEST_F(HintTest, CreationModeExplainsTheFirstStepFromTheClues) {
  test::PutRulesExampleIn(MODE_CREATE);
  view().repaint();
  const QImage before = ViewPicture();
  Hint();
  const QImage first = ViewPicture();
  EXPECT_NE(first, before);
  // No tower can be entered here: the third press walks on to the next step.
  Hint();
  Hint();
  EXPECT_NE(ViewPicture(), first);
  EXPECT_EQ(thePuzzle.mode, MODE_CREATE);
  EXPECT_EQ(thePuzzle.cells[3][0].value, 0);
}

}  // namespace
}  // namespace zig
