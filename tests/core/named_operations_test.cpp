// SPDX-License-Identifier: MIT
// The operations behind the buttons and the board size command, used without
// a mouse: they must do what the press does, and nothing of the press itself.
#include <gtest/gtest.h>

#include <cstring>

#include "core/new_board.h"
#include "core/screen_layout.h"
#include "press_test_support.h"

namespace zig {
namespace {

using test::Calls;
using test::PressFixture;

// Calls PressUpperButton, PressLowerButton and StartNewBoard directly, with no coordinates, and
// checks the puzzle and the recorded window calls afterwards. The button cases run through one
// parameterized test, with this stub as the solver in the context: it only sets a status, so the
// mode change can be tested without solving anything. The StartNewBoard tests check that it merely
// requests a new board, whose clearing is left to the next paint.
void ButtonSolver(PuzzleState& puzzle) {
  puzzle.status = STATUS_NO_SOLUTION;
}

enum class Button { kUpper, kLower };

// The calls are compared as a whole list, so their order counts: auto-solve must ask for "now"
// before "all".
struct ButtonCase {
  std::int8_t mode;
  Button button;
  std::int8_t modeAfter;
  Calls calls;
};

class NamedButtonTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(NamedButtonTest, ActsByModeWithoutTouchingTheMouseState) {
  const ButtonCase& c = GetParam();
  PressFixture f(6, c.mode);
  // One history entry for the tower at 1,1 gives the upper button something to undo in
  // MODE_ANSWERING, where a repaint of the field is expected.
  f.puzzle.cells[1][1].value = 3;
  f.puzzle.historyLength = 1;
  f.puzzle.historyColumn[0] = 1;
  f.puzzle.historyRow[0] = 1;
  // Marker values: a button operation that recorded a click position would overwrite them.
  f.puzzle.clickX = 7;
  f.puzzle.clickY = 8;
  // Built by hand because the fixture's own contexts are made inside Left and Right, which go
  // through the mouse handlers.
  PressContext context{f.puzzle, f.window, &ButtonSolver};
  if (c.button == Button::kUpper) {
    PressUpperButton(context);
  } else {
    PressLowerButton(context);
  }
  EXPECT_EQ(f.puzzle.mode, c.modeAfter);
  EXPECT_EQ(f.window.calls, c.calls) << "no capture: only a press takes the mouse";
  EXPECT_EQ(f.puzzle.clickX, 7);
  EXPECT_EQ(f.puzzle.clickY, 8);
}

// Each of the four modes is paired with both buttons. The last two rows use values that are none
// of these modes, 7 and -1, and expect neither a mode change nor a window call.
INSTANTIATE_TEST_SUITE_P(
    ByMode, NamedButtonTest,
    testing::Values(ButtonCase{MODE_CREATE, Button::kLower, MODE_ANSWER_START, {"all"}},
                    ButtonCase{MODE_CREATE, Button::kUpper, MODE_CREATE, {"all"}},
                    ButtonCase{MODE_ANSWER_START, Button::kLower, MODE_CREATE, {"all"}},
                    ButtonCase{MODE_ANSWER_START, Button::kUpper, MODE_AUTO_SOLVED, {"now", "all"}},
                    ButtonCase{MODE_ANSWERING, Button::kLower, MODE_ANSWER_START, {"all"}},
                    ButtonCase{MODE_ANSWERING,
                               Button::kUpper,
                               MODE_ANSWERING,
                               {test::RepaintCall(layout::FieldRect(6))}},
                    ButtonCase{MODE_AUTO_SOLVED, Button::kLower, MODE_ANSWER_START, {"all"}},
                    ButtonCase{MODE_AUTO_SOLVED, Button::kUpper, MODE_CREATE, {"all"}},
                    ButtonCase{7, Button::kLower, 7, {}}, ButtonCase{-1, Button::kUpper, -1, {}}));

TEST(StartNewBoardTest, AsksTheNextPaintForAnEmptyBoardOfTheSize) {
  // Besides both limits, the fixture's own size 6 is tried: asking for the current size still
  // starts a new board.
  for (int size : {kMinBoard, 6, kMaxBoard}) {
    PressFixture f(6, MODE_ANSWERING);
    f.puzzle.selectedNumber = 5;
    f.puzzle.cells[0][0].value = 2;
    EXPECT_TRUE(StartNewBoard(f.puzzle, f.window, size));
    EXPECT_EQ(f.puzzle.boardSize, size);
    EXPECT_EQ(f.puzzle.selectedNumber, 1);
    // The fixture starts at phase 2, so the 0 is set by the call. In that phase the next paint
    // resets the puzzle and resizes the window.
    EXPECT_EQ(f.puzzle.paintPhase, 0);
    EXPECT_EQ(f.window.calls, Calls{"all"});
    // The clearing itself is the next paint's work.
    EXPECT_EQ(f.puzzle.cells[0][0].value, 2);
    EXPECT_EQ(f.puzzle.mode, MODE_ANSWERING);
  }
}

TEST(StartNewBoardTest, SizeOutOfRangeChangesNothing) {
  // One step beyond each limit, then zero, a negative size and one far too large.
  for (int size : {kMinBoard - 1, kMaxBoard + 1, 0, -6, 1000}) {
    PressFixture f(6, MODE_ANSWERING);
    f.puzzle.selectedNumber = 5;
    const PuzzleState before = f.puzzle;
    EXPECT_FALSE(StartNewBoard(f.puzzle, f.window, size)) << size;
    // Comparing the whole record also catches a change to a field this test does not name, and not
    // just to the size or the selection.
    EXPECT_EQ(std::memcmp(&before, &f.puzzle, sizeof before), 0) << size;
    EXPECT_TRUE(f.window.calls.empty()) << size;
  }
}

}  // namespace
}  // namespace zig
