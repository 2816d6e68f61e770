// SPDX-License-Identifier: MIT
// Composing, solving and playing a puzzle with the mouse on the real view.
#include <QPainter>
#include <functional>

#include "app/command_ids.h"
#include "app_fixture.h"
#include "size_driver.h"
#include "ui/render_board.h"

namespace zig::test {
namespace {

// Positions inside the regions of a 4 x 4 board.
constexpr int kN = 4;
QPoint NumberBar(int k) {
  return {24 * kN + 162, 37 + 25 * k};
}
QPoint TopClue(int c) {
  return {92 + 24 * c, 62};
}
QPoint BottomClue(int c) {
  return {92 + 24 * c, 24 * kN + 138};
}
QPoint LeftClue(int r) {
  return {42, 112 + 24 * r};
}
QPoint RightClue(int r) {
  return {24 * kN + 118, 112 + 24 * r};
}
QPoint Cell(int c, int r) {
  return {92 + 24 * c, 112 + 24 * r};
}
const QPoint kLowerButton{24 * kN + 240, 258};
const QPoint kUpperButton{24 * kN + 240, 178};

class PlayTest : public AppTest {
 protected:
  static void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    AppTest::Click(at.x(), at.y(), button);
  }

  static QImage CellPicture(const QImage& view, int c, int r) {
    return view.copy(80 + 24 * c, 100 + 24 * r, 25, 25);
  }

  // The example puzzle of the rules dialog, entered by hand on a 4 x 4 board.
  static void ComposeRulesExample() {
    AnswerSizeDialog(QStringLiteral("4"));
    frame().OnCommand(ID_BOARD_SIZE);
    Settle();
    ASSERT_EQ(thePuzzle.boardSize, 4);
    Click(NumberBar(2));
    for (QPoint at : {TopClue(1), LeftClue(1), RightClue(1), BottomClue(2)}) Click(at);
    Click(NumberBar(4));
    Click(TopClue(3));
    Click(NumberBar(3));
    Click(LeftClue(2));
    Click(BottomClue(0));
  }

  static std::vector<std::vector<int>> FieldRows() {
    std::vector<std::vector<int>> rows(thePuzzle.boardSize);
    for (int r = 0; r < thePuzzle.boardSize; ++r) {
      for (int c = 0; c < thePuzzle.boardSize; ++c) rows[r].push_back(thePuzzle.cells[c][r].value);
    }
    return rows;
  }

  // A double click as the window system delivers it to the view: press,
  // release, then the second press as a double-click event, and its release.
  static void DoubleClick(QPoint at, Qt::MouseButton button) {
    QWidget& window = *view().window();
    QTest::mouseDClick(window.windowHandle(), button, Qt::NoModifier, view().mapTo(&window, at));
    Settle();
  }

  // The rules example in the given mode, with two changes by hand in the
  // history where the mode is an answer in progress.
  static void PutRulesExampleIn(int mode) {
    test::PutRulesExampleIn(mode);
    if (mode == MODE_ANSWERING) {
      thePuzzle.cells[0][0].value = 4;
      thePuzzle.cells[1][0].value = 3;
      thePuzzle.historyLength = 2;
      thePuzzle.historyColumn[1] = 1;
    }
  }
};

TEST_F(PlayTest, StartUpFitsTheWindowToTheSixBySixBoard) {
  EXPECT_EQ(OuterSize(), QSize(464, 384));
  EXPECT_EQ(frame().windowTitle(), QStringLiteral("簡易ジグレットパズル"));
  EXPECT_EQ(thePuzzle.paintPhase, 2);
  EXPECT_EQ(thePuzzle.mode, MODE_CREATE);
}

TEST_F(PlayTest, ComposedExampleSolvesAndShowsOnTheView) {
  ComposeRulesExample();
  EXPECT_EQ(OuterSize(), QSize(416, 336));
  const int top[] = {0, 2, 0, 4}, left[] = {0, 2, 3, 0}, right[] = {0, 2, 0, 0},
            bottom[] = {3, 0, 2, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(thePuzzle.topLines[i].clue, top[i]) << "top " << i;
    EXPECT_EQ(thePuzzle.leftLines[i].clue, left[i]) << "left " << i;
    EXPECT_EQ(thePuzzle.rightLines[i].clue, right[i]) << "right " << i;
    EXPECT_EQ(thePuzzle.bottomLines[i].clue, bottom[i]) << "bottom " << i;
  }

  Click(kLowerButton);
  ASSERT_EQ(thePuzzle.mode, MODE_ANSWER_START);
  Click(kUpperButton);
  ASSERT_EQ(thePuzzle.mode, MODE_AUTO_SOLVED);
  EXPECT_EQ(thePuzzle.status, STATUS_NONE);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the wait cursor is gone
  const std::vector<std::vector<int>> solved = {
      {4, 3, 2, 1}, {3, 4, 1, 2}, {1, 2, 4, 3}, {2, 1, 3, 4}};
  EXPECT_EQ(FieldRows(), solved);

  // The view shows what the paint procedure makes of this state, without a
  // trace of an erase or of an earlier board left anywhere.
  const QImage picture = ViewPicture();
  const QImage expected = RenderBoardImage(thePuzzle).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(picture, expected.copy(0, 0, picture.width(), picture.height()));
  // Equal towers look alike, different ones do not.
  EXPECT_EQ(CellPicture(picture, 0, 0), CellPicture(picture, 1, 1));  // both 4
  EXPECT_EQ(CellPicture(picture, 3, 0), CellPicture(picture, 2, 1));  // both 1
  EXPECT_NE(CellPicture(picture, 0, 0), CellPicture(picture, 1, 0));  // 4 and 3
}

TEST_F(PlayTest, PlaceClearUndoAndRestartOnTheView) {
  ComposeRulesExample();
  Click(kLowerButton);
  ASSERT_EQ(thePuzzle.mode, MODE_ANSWER_START);
  const QImage emptyCell = CellPicture(ViewPicture(), 1, 0);

  Click(NumberBar(3));
  Click(Cell(1, 0));
  EXPECT_EQ(thePuzzle.cells[1][0].value, 3);
  EXPECT_EQ(thePuzzle.mode, MODE_ANSWERING);
  const QImage placed = CellPicture(ViewPicture(), 1, 0);
  EXPECT_NE(placed, emptyCell);

  Click(Cell(1, 0), Qt::RightButton);
  EXPECT_EQ(thePuzzle.cells[1][0].value, 0);
  EXPECT_EQ(CellPicture(ViewPicture(), 1, 0), emptyCell);

  Click(kUpperButton);  // undo the clearing
  EXPECT_EQ(thePuzzle.cells[1][0].value, 3);
  EXPECT_EQ(CellPicture(ViewPicture(), 1, 0), placed);

  Click(kLowerButton);  // restart
  EXPECT_EQ(thePuzzle.mode, MODE_ANSWER_START);
  EXPECT_EQ(thePuzzle.cells[1][0].value, 0);
  EXPECT_EQ(thePuzzle.historyLength, 0);
  EXPECT_EQ(CellPicture(ViewPicture(), 1, 0), emptyCell);
}

// The second press of a double click does nothing: each case would act
// twice otherwise (solve then clear everything, undo two changes, go to a
// mode and straight back, place or clear once more).
TEST_F(PlayTest, DoubleClickActsOnlyOnce) {
  struct Case {
    const char* name;
    int mode;
    QPoint at;
    Qt::MouseButton button;
    std::function<void()> expect;
  };
  const Case cases[] = {
      {"自動解答", MODE_ANSWER_START, kUpperButton, Qt::LeftButton,
       [] {
         EXPECT_EQ(thePuzzle.mode, MODE_AUTO_SOLVED);
         EXPECT_EQ(thePuzzle.topLines[3].clue, 4);
         EXPECT_EQ(FieldRows()[0], (std::vector<int>{4, 3, 2, 1}));
       }},
      {"1つ戻る", MODE_ANSWERING, kUpperButton, Qt::LeftButton,
       [] {
         EXPECT_EQ(thePuzzle.historyLength, 1);
         EXPECT_EQ(thePuzzle.cells[1][0].value, 0);
         EXPECT_EQ(thePuzzle.cells[0][0].value, 4);
       }},
      {"解答モードへ", MODE_CREATE, kLowerButton, Qt::LeftButton,
       [] { EXPECT_EQ(thePuzzle.mode, MODE_ANSWER_START); }},
      {"作成モードへ", MODE_ANSWER_START, kLowerButton, Qt::LeftButton,
       [] { EXPECT_EQ(thePuzzle.mode, MODE_CREATE); }},
      {"最初に戻る", MODE_ANSWERING, kLowerButton, Qt::LeftButton,
       [] {
         EXPECT_EQ(thePuzzle.mode, MODE_ANSWER_START);
         EXPECT_EQ(thePuzzle.cells[0][0].value, 0);
       }},
      {"place", MODE_ANSWER_START, Cell(2, 2), Qt::LeftButton,
       [] {
         EXPECT_EQ(thePuzzle.cells[2][2].value, 1);
         EXPECT_EQ(thePuzzle.historyLength, 1);
       }},
      {"clear", MODE_ANSWERING, Cell(0, 0), Qt::RightButton,
       [] {
         EXPECT_EQ(thePuzzle.cells[0][0].value, 0);
         EXPECT_EQ(thePuzzle.historyLength, 3);
         EXPECT_EQ(thePuzzle.historyPrevious[2], 4);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    thePuzzle = PuzzleState{};
    thePuzzle.paintPhase = 2;  // past the first paint, which would reset the puzzle
    PutRulesExampleIn(c.mode);
    view().repaint();
    DoubleClick(c.at, c.button);
    c.expect();
    // The release of the swallowed press still ends the capture, and the
    // next click is an ordinary one.
    EXPECT_FALSE(view().QtServices().MouseCaptured());
    Click(NumberBar(3));
    EXPECT_EQ(thePuzzle.selectedNumber, 3);
  }
}

TEST_F(PlayTest, ViewLargerThanThePictureShowsTheWindowColourBeyondIt) {
  frame().resize(1200, 900);
  Settle();
  ASSERT_GT(view().width(), 1100);
  ASSERT_GT(view().height(), 820);
  const QImage picture = ViewPicture();
  const QRgb window = view().palette().color(QPalette::Window).rgb();
  EXPECT_EQ(picture.pixel(1100, 400), window);
  EXPECT_EQ(picture.pixel(500, 810), window);
  EXPECT_EQ(picture.pixel(1000, 700), qRgb(0, 128, 128));
}

TEST_F(PlayTest, ReleaseOutsideTheViewEndsTheCapture) {
  QTest::mousePress(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 62));
  EXPECT_TRUE(view().QtServices().MouseCaptured());
  QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(-50, 2000));
  EXPECT_FALSE(view().QtServices().MouseCaptured());
  EXPECT_EQ(thePuzzle.topLines[0].clue, 1);
}

}  // namespace
}  // namespace zig::test
