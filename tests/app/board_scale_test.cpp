// SPDX-License-Identifier: MIT
// 拡大表示 on the real view: the same presses at every whole scale change
// the puzzle as at scale 1, and the board shows as its scale-1 picture with
// every pixel made a square.
#include "app/board_scale.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "app/board_accessibility.h"
#include "app/command_ids.h"
#include "app_fixture.h"
#include "core/player_memory.h"
#include "tests/app/board_points.h"
#include "ui/render_board.h"

namespace zig::test {
namespace {

// One press, in picture pixels.
struct BoardPress {
  QPoint at;
  Qt::MouseButton button = Qt::LeftButton;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct PressCase {
  const char* name;
  std::vector<BoardPress> presses;
};

// Creation, then the answer: clues, a mode switch, placements, a note, a
// right press, undo, and presses on edges that the rules refuse.
const PressCase kCases[] = {
    {"clues and their removal",
     {{BarAt(3)}, {TopClueAt(1)}, {BarAt(2)}, {LeftClueAt(2)}, {TopClueAt(1), Qt::RightButton}}},
    {"a play in answer mode",
     {{BarAt(4)},
      {TopClueAt(3)},
      {kLowerButton},
      {BarAt(2)},
      {CellAt(1, 1)},
      {BarAt(3)},
      {CellAt(2, 0)},
      {CellAt(0, 3), Qt::LeftButton, Qt::ShiftModifier},
      {CellAt(1, 1), Qt::RightButton},
      {kUpperButton},
      {CellAt(3, 3)}}},
    {"edges miss",
     {{kLowerButton}, {QPoint(80, 100)}, {QPoint(104, 112)}, {BarAt(1)}, {QPoint(92, 124)}}},
};

class BoardScaleTest : public AppTest {
 protected:
  void TearDown() override {
    view().SetBoardZoom(false);
    AppTest::TearDown();
  }

  // A view showing the board at `factor`, with a few pixels to spare so the
  // picture stands off the corner.
  static void ShowAtScale(int factor) {
    view().SetBoardZoom(factor > 0);
    if (factor > 0) {
      const QSize chrome = frame().size() - view().size();
      frame().resize(BoardPictureSize(kN) * factor + QSize(7, 5) + chrome);
    }
    view().update();
    Settle();
  }

  static void Start() {
    thePuzzle = PuzzleState{};
    thePuzzle.boardSize = kN;
    thePuzzle.selectedNumber = 1;
    thePuzzle.paintPhase = 2;
    view().Player().Restart();
  }

  // Each press at the far corner of its picture pixel's square, so that a
  // view pixel is read as the picture pixel it shows.
  static void Run(const std::vector<BoardPress>& presses) {
    const BoardScale scale = view().Scale();
    for (const BoardPress& press : presses) {
      const QPoint at =
          scale.origin + press.at * scale.factor + QPoint(scale.factor - 1, scale.factor - 1);
      QTest::mouseClick(&view(), press.button, press.modifiers, at);
      Settle();
    }
  }
};

TEST_F(BoardScaleTest, PressesAtEveryScaleDoWhatTheyDoAtScaleOne) {
  for (const PressCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ShowAtScale(0);
    Start();
    Run(c.presses);
    const PuzzleState expected = thePuzzle;
    const PencilNotes expectedNotes = view().Player().Memory()->notes;
    for (int factor = 1; factor <= 3; ++factor) {
      SCOPED_TRACE(factor);
      Start();
      ShowAtScale(factor);
      ASSERT_EQ(view().Scale().factor, factor);
      Run(c.presses);
      EXPECT_TRUE(SameState(expected, thePuzzle));
      EXPECT_EQ(std::memcmp(&expectedNotes, &view().Player().Memory()->notes, sizeof expectedNotes),
                0);
    }
  }
}

TEST_F(BoardScaleTest, TheBoardShowsCrispAndCentredOnTeal) {
  Start();
  thePuzzle.topLines[1].clue = 3;
  for (int factor = 1; factor <= 3; ++factor) {
    SCOPED_TRACE(factor);
    ShowAtScale(factor);
    const BoardScale scale = view().Scale();
    ASSERT_EQ(scale.factor, factor);
    EXPECT_EQ(scale.origin, QPoint(3, 2));
    const QSize picture = BoardPictureSize(kN);
    const QImage expected =
        RenderBoardImage(thePuzzle)
            .copy(QRect(QPoint(0, 0), picture))
            .scaled(picture * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const QImage shown = ViewPicture();
    EXPECT_EQ(shown.copy(QRect(scale.origin, picture * factor)), expected);
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0x008080u);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1) & 0xFFFFFF, 0x008080u);
  }
}

TEST_F(BoardScaleTest, KeysStepTheWindowByWholeScalesWithinTheScreen) {
  const QSize one(24 * kN + 320, 24 * kN + 240);
  const QSize room = frame().screen()->availableGeometry().size();
  // The scale the window reaches when asked for `factor`: never beyond the screen.
  const auto reached = [&](int factor) {
    while (factor > 1) {
      const QSize outer = BoardZoom::OuterSizeAt(one, kN, factor);
      if (outer.width() <= room.width() && outer.height() <= room.height()) break;
      --factor;
    }
    return factor;
  };
  Start();
  ShowAtScale(1);
  const struct {
    int command;
    int factor;  // asked for
  } steps[] = {
      {ID_VIEW_ZOOM_IN, 2}, {ID_VIEW_ZOOM_IN, 3}, {ID_VIEW_ZOOM_OUT, 2}, {ID_VIEW_ZOOM_RESET, 1}};
  int now = 1;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.factor);
    frame().OnCommand(step.command);
    Settle();
    const int expected = step.command == ID_VIEW_ZOOM_IN ? reached(now + 1) : reached(step.factor);
    EXPECT_EQ(view().Scale().factor, expected);
    now = view().Scale().factor;
  }
  // Back to scale 1 is the window's size without the zoom.
  EXPECT_EQ(OuterSize(), one);
}

TEST_F(BoardScaleTest, ScreenReadersFindTheCellsWhereTheyShow) {
  Start();
  ShowAtScale(3);
  const BoardScale scale = view().Scale();
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&view());
  QAccessibleInterface* field = board->child(static_cast<int>(BoardPart::kField));
  QAccessibleInterface* cell = field->tableInterface()->cellAt(2, 1);
  const QRect shown(scale.origin + QPoint(104, 148) * 3, QSize(75, 75));
  EXPECT_EQ(cell->rect(), QRect(view().mapToGlobal(shown.topLeft()), shown.size()));
}

}  // namespace
}  // namespace zig::test
