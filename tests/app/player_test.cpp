// SPDX-License-Identifier: MIT
// The player's additions on the real view: keys against the same presses by
// mouse, redo, notes, mistakes shown, the solved message and the settings.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "app/command_ids.h"
#include "app/settings_flags.h"
#include "app_fixture.h"
#include "core/player_rules.h"
#include "core/screen_layout.h"
#include "io/data_file.h"
#include "tests/app/board_points.h"
#include "ui/player_overlay.h"
#include "ui/render_board.h"

namespace zig::test {
namespace {

namespace L = layout;

// A left press here takes the key cursor off the view, which a test needs before it compares the
// view with the bare board.
const QPoint kNowhere{5, 5};

// One step of input: a key (with modifiers) or a mouse click.
struct Input {
  // Key_unknown marks the input as a mouse click. Run then reads at and button; for a real key it
  // ignores both. The modifiers go along in either case, so a Shift+click is an Input written out
  // in full.
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QPoint at;
  Qt::MouseButton button = Qt::LeftButton;
};
Input Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return Input{key, modifiers, {}, Qt::LeftButton};
}
Input Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  return Input{Qt::Key_unknown, Qt::NoModifier, at, button};
}

// Fixture for tests that feed keys and clicks to the real view. A test can check the result in two
// places: thePuzzle, which holds the board and its history, and view().Player(), which keeps
// notes, cursor and settings outside it. A test that repeats a set-up in a loop therefore has to
// reset both.
class PlayerTest : public AppTest {
 protected:
  // Settles after every single input, so each one meets the state and the picture that the one
  // before it left.
  static void Run(const std::vector<Input>& inputs) {
    for (const Input& input : inputs) {
      if (input.key != Qt::Key_unknown) {
        QTest::keyClick(&view(), input.key, input.modifiers);
      } else {
        QTest::mouseClick(&view(), input.button, input.modifiers, input.at);
      }
      Settle();
    }
  }
  // Calls the frame's command handler directly instead of triggering the menu action, so a check
  // mark tested afterwards has to be updated by the handler.
  static void Command(int id) {
    frame().OnCommand(id);
    Settle();
  }
  // Takes a fresh picture of the view on each call. Cells lie 24 pixels apart from (80, 100), so
  // cell (1, 1) starts at (104, 124); the 25th row and column of pixels belong to the border
  // shared with the next cell.
  static QImage CellPicture(int c, int r) {
    return ViewPicture().copy(80 + 24 * c, 100 + 24 * r, 25, 25);
  }
  // Counts pixels of exactly pure red. The mask drops the alpha byte, and a blended shade of red
  // does not count.
  static int RedPixels(const QImage& picture) {
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) red += (picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    }
    return red;
  }
  // The board drawn from thePuzzle alone, so without anything the player's side adds. It is
  // converted to RGB32 because QImage's comparison also takes the format into account.
  static QImage Expected() {
    return RenderBoardImage(thePuzzle).convertToFormat(QImage::Format_RGB32);
  }
  // True when no cursor, note, mistake mark or message is on the view, since any of them would
  // differ from the plain rendering. That picture is cropped to the size of the view first.
  static bool ViewShowsTheBoardAlone() {
    const QImage picture = ViewPicture();
    return picture == Expected().copy(0, 0, picture.width(), picture.height());
  }
  // Searches the items directly inside each top-level menu, not those in submenus, and gives null
  // when none matches. An item without data reads as 0, so 0 is no usable id here.
  static QAction* MenuItem(int id) {
    for (QAction* top : frame().menuBar()->actions()) {
      if (QMenu* menu = top->menu()) {
        for (QAction* item : menu->actions()) {
          if (item->data().toInt() == id) return item;
        }
      }
    }
    return nullptr;
  }
  void SetUp() override {
    AppTest::SetUp();
    view().setFocus();
  }
};

// Two input lists that start from the same position and must end in the same puzzle state. The
// keys list may contain a mouse press too, where the case is about mixing both.
struct KeyCase {
  const char* name;
  int mode;
  std::vector<Input> keys;
  std::vector<Input> mouse;  // the same by mouse
};

TEST_F(PlayerTest, KeysDoWhatTheSamePressesByMouseDo) {
  // The first arrow key merely shows the cursor on its present place, at first the top left; later
  // ones move it. So Down, Right, Down ends on cell (1, 1). In creation mode the cursor walks the
  // clues: after the 3 on top clue 0, four times Right passes top clues 1 to 3 and turns onto
  // right clue 0, and Down reaches right clue 1. In the last case the press on the bar hides the
  // cursor at (1, 1), the first 2 only picks, Down shows the cursor there again without moving it,
  // and the second 2 places.
  const KeyCase cases[] = {
      {"digit without cursor picks", MODE_ANSWER_START, {Key(Qt::Key_3)}, {Press(BarAt(3))}},
      {"digit beyond the bar picks nothing", MODE_ANSWER_START, {Key(Qt::Key_5)}, {}},
      {"digit at the cursor places",
       MODE_ANSWER_START,
       {Key(Qt::Key_Down), Key(Qt::Key_Right), Key(Qt::Key_Down), Key(Qt::Key_3)},
       {Press(BarAt(3)), Press(CellAt(1, 1))}},
      {"digit on a tower only picks",
       MODE_ANSWER_START,
       {Key(Qt::Key_Up), Key(Qt::Key_2), Key(Qt::Key_4)},
       {Press(BarAt(2)), Press(CellAt(0, 0)), Press(BarAt(4)), Press(CellAt(0, 0))}},
      {"return and space press left, backspace and delete right",
       MODE_ANSWER_START,
       {Key(Qt::Key_Right), Key(Qt::Key_4), Key(Qt::Key_Backspace), Key(Qt::Key_Space),
        Key(Qt::Key_Right), Key(Qt::Key_Return), Key(Qt::Key_Delete)},
       {Press(BarAt(4)), Press(CellAt(0, 0)), Press(CellAt(0, 0), Qt::RightButton),
        Press(CellAt(0, 0)), Press(CellAt(1, 0)), Press(CellAt(1, 0), Qt::RightButton)}},
      {"edges stop the cursor",
       MODE_ANSWER_START,
       {Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Up), Key(Qt::Key_1)},
       {Press(BarAt(1)), Press(CellAt(0, 0))}},
      {"clues in creation mode, round the corner",
       MODE_CREATE,
       {Key(Qt::Key_Right), Key(Qt::Key_3), Key(Qt::Key_Right), Key(Qt::Key_Right),
        Key(Qt::Key_Right), Key(Qt::Key_Right), Key(Qt::Key_Down), Key(Qt::Key_2),
        Key(Qt::Key_Delete)},
       {Press(BarAt(3)), Press(TopClueAt(0)), Press(BarAt(2)), Press(RightClueAt(1)),
        Press(RightClueAt(1), Qt::RightButton)}},
      {"page down and page up press the buttons",
       MODE_CREATE,
       {Key(Qt::Key_PageDown), Key(Qt::Key_2), Key(Qt::Key_PageUp)},
       {Press(kLowerButton), Press(BarAt(2)), Press(kUpperButton)}},
      {"a mouse press hides the cursor, which keeps its place",
       MODE_ANSWER_START,
       {Key(Qt::Key_Down), Key(Qt::Key_Down), Key(Qt::Key_Right), Press(BarAt(2)), Key(Qt::Key_2),
        Key(Qt::Key_Down), Key(Qt::Key_2)},
       {Press(BarAt(2)), Press(BarAt(2)), Press(CellAt(1, 1))}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleState byMouse;
    // The mouse run comes first and is kept as the reference; after the loop thePuzzle holds the
    // result of the key run.
    for (const bool keys : {false, true}) {
      thePuzzle = PuzzleState{};
      // Marks the first paint as done; that paint would otherwise reset the puzzle prepared next.
      thePuzzle.paintPhase = 2;
      PutRulesExampleIn(c.mode);
      // Cursor and other player state live outside thePuzzle, so assigning a new PuzzleState does
      // not clear what the previous run left.
      view().Player().Restart();
      view().update();
      Settle();
      Run(keys ? c.keys : c.mouse);
      if (!keys) byMouse = thePuzzle;
    }
    EXPECT_TRUE(SameState(thePuzzle, byMouse));
    EXPECT_EQ(thePuzzle.historyLength, byMouse.historyLength);
    EXPECT_EQ(thePuzzle.mode, byMouse.mode);
  }
}

TEST_F(PlayerTest, TheCursorIsAFrameThatAMousePressTakesAway) {
  PutRulesExampleIn(MODE_ANSWER_START);
  view().update();
  // Every cell is still empty, so this picture of cell (0, 0) also serves as the blank reference
  // for cell (2, 0).
  const QImage before = CellPicture(0, 0);
  // Three presses move the cursor just two columns, because the first one only makes it appear on
  // column 0.
  Run({Key(Qt::Key_Right), Key(Qt::Key_Right), Key(Qt::Key_Right)});
  const QImage framed = CellPicture(2, 0);
  EXPECT_NE(framed, before);
  // The frame is blue at the left and right edge of the cell, x = 0 and x = 23; column 24 of the
  // picture is the border shared with the neighbour.
  EXPECT_EQ(framed.pixel(0, 12) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(framed.pixel(23, 12) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(framed.pixel(12, 12), before.pixel(12, 12)) << "inside the frame nothing changes";
  EXPECT_EQ(CellPicture(0, 0), before) << "the first place is repainted";
  Run({Press(BarAt(1))});
  EXPECT_TRUE(ViewShowsTheBoardAlone());
}

TEST_F(PlayerTest, RedoAfterUndoAndRefusedAfterANewChange) {
  PutRulesExampleIn(MODE_ANSWER_START);
  Run({Key(Qt::Key_Up), Key(Qt::Key_4), Key(Qt::Key_Right), Key(Qt::Key_3),
       Key(Qt::Key_Backspace)});
  // Three entries: the 4 on (0, 0), the 3 on (1, 0) and the clearing of that 3. The redos below
  // must bring them back in this order, each through a different way in: Ctrl+Y, Ctrl+Shift+Z and
  // the menu command.
  ASSERT_EQ(thePuzzle.historyLength, 3);
  // "1つ戻る" three times, by its key.
  Run({Key(Qt::Key_PageUp), Key(Qt::Key_PageUp), Key(Qt::Key_PageUp)});
  ASSERT_EQ(thePuzzle.cells[0][0].value, 0);
  ASSERT_EQ(thePuzzle.historyLength, 0);

  Run({Key(Qt::Key_Y, Qt::ControlModifier)});
  EXPECT_EQ(thePuzzle.cells[0][0].value, 4);
  Run({Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)});
  EXPECT_EQ(thePuzzle.cells[1][0].value, 3);
  Command(ID_EDIT_REDO);
  EXPECT_EQ(thePuzzle.cells[1][0].value, 0) << "the clearing is re-applied";
  EXPECT_EQ(thePuzzle.historyLength, 3);
  // The keys left the cursor on the view; this press removes it so that the comparison sees the
  // board alone.
  Run({Press(kNowhere)});
  EXPECT_TRUE(ViewShowsTheBoardAlone());

  // Two steps are undone and could be redone, until the placement by hand on (3, 3) discards them.
  // The redo command must then change nothing.
  Run({Key(Qt::Key_PageUp), Key(Qt::Key_PageUp)});
  Run({Press(BarAt(2)), Press(CellAt(3, 3))});  // a change by hand
  const PuzzleState afterChange = thePuzzle;
  Command(ID_EDIT_REDO);
  EXPECT_TRUE(SameState(thePuzzle, afterChange));
}

TEST_F(PlayerTest, RedoIsRefusedAfterARestartAndALoad) {
  PutRulesExampleIn(MODE_ANSWER_START);
  // The undo leaves one step waiting for redo when the lower button is pressed, so a redo that
  // survived would put the 4 back and break the comparison.
  Run({Key(Qt::Key_Up), Key(Qt::Key_4), Key(Qt::Key_PageUp), Press(kLowerButton)});
  const PuzzleState restarted = thePuzzle;
  Command(ID_EDIT_REDO);
  EXPECT_TRUE(SameState(thePuzzle, restarted));

  // The same puzzle saved and loaded back: the file holds no redo.
  Run({Key(Qt::Key_Up), Key(Qt::Key_4), Key(Qt::Key_PageUp)});
  // Makes sure a step is again waiting for redo at the time of saving; otherwise the check after
  // loading would prove nothing.
  ASSERT_EQ(thePuzzle.cells[0][0].value, 0);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("undone.zgt"));
  ASSERT_TRUE(SaveDataFile(thePuzzle, QFile::encodeName(path).toStdString()).ok);
  // Loads through the view rather than into thePuzzle directly, because the view's player has to
  // drop its redo steps as well.
  ASSERT_TRUE(view().LoadPuzzleFile(path));
  Settle();
  const PuzzleState loaded = thePuzzle;
  Command(ID_EDIT_REDO);
  EXPECT_TRUE(SameState(thePuzzle, loaded));
}

TEST_F(PlayerTest, NotesAreToggledHiddenByATowerAndCleared) {
  PutRulesExampleIn(MODE_ANSWER_START);
  view().update();
  const QImage blank = CellPicture(1, 1);
  // A Shift+click notes the height picked on the bar, here 3, instead of placing a tower.
  Run({Press(BarAt(3)), Input{Qt::Key_unknown, Qt::ShiftModifier, CellAt(1, 1), Qt::LeftButton}});
  const QImage noted = CellPicture(1, 1);
  EXPECT_NE(noted, blank);
  EXPECT_GT(RedPixels(noted), 0);
  EXPECT_EQ(thePuzzle.cells[1][1].value, 0);
  EXPECT_EQ(thePuzzle.historyLength, 0) << "a note is no history entry";
  EXPECT_EQ(thePuzzle.mode, MODE_ANSWER_START);

  // Drawn like the candidate mark of the same height after an auto-solve.
  PuzzleState solved = thePuzzle;
  solved.mode = MODE_AUTO_SOLVED;
  // A zero leaves height k possible and a one rules it out. With 3 alone left open, the
  // auto-solved rendering draws a single candidate mark, which must match the note pixel for
  // pixel.
  for (int k = 1; k <= kMaxBoard; ++k) solved.cells[1][1].excluded(k) = k == 3 ? 0 : 1;
  EXPECT_EQ(RenderBoardImage(solved).convertToFormat(QImage::Format_RGB32).copy(104, 124, 25, 25),
            noted);

  // Shift+digit at the cursor notes too; a second time takes it away.
  Run({Key(Qt::Key_Down), Key(Qt::Key_Right), Key(Qt::Key_Down), Key(Qt::Key_1, Qt::ShiftModifier),
       Key(Qt::Key_1, Qt::ShiftModifier), Key(Qt::Key_2, Qt::ShiftModifier), Press(BarAt(3))});
  EXPECT_EQ(thePuzzle.cells[1][1].value, 0);
  // The cell now holds the notes 3 and 2, as the 1 was switched on and off again. The closing
  // press on the bar took the cursor frame away, so it is not part of this reference picture.
  const QImage twoNotes = CellPicture(1, 1);
  EXPECT_GT(RedPixels(twoNotes), RedPixels(noted));

  // A tower hides them; clearing it shows them again.
  Run({Press(BarAt(1)), Press(CellAt(1, 1))});
  EXPECT_EQ(RedPixels(CellPicture(1, 1)), 0);
  Run({Press(CellAt(1, 1), Qt::RightButton)});
  // The notes were kept under the tower, not erased by it: the picture is the same as before the 1
  // was placed.
  EXPECT_EQ(CellPicture(1, 1), twoNotes);

  // Placing a 3 elsewhere in the row takes the 3 out of the notes.
  Run({Press(BarAt(3)), Press(CellAt(3, 1))});
  // Of the notes 2 and 3 the 2 must remain, hence fewer red pixels but not none.
  EXPECT_LT(RedPixels(CellPicture(1, 1)), RedPixels(twoNotes));
  EXPECT_GT(RedPixels(CellPicture(1, 1)), 0);

  // "最初に戻る" clears them.
  Run({Press(kLowerButton)});
  EXPECT_TRUE(ViewShowsTheBoardAlone());
}

// On the largest board the keys of 10, 11 and 12 note those heights too,
// and each shows in the cell.
TEST_F(PlayerTest, NotesOfTenToTwelveAreMadeByKeysAndDrawn) {
  thePuzzle.boardSize = 12;
  thePuzzle.mode = MODE_ANSWER_START;
  Run({Key(Qt::Key_Down)});  // the cursor, on the top left cell
  // The cursor already stands on the cell, so its frame is in this picture and in the later ones.
  // It is blue and does not affect the count of red.
  QImage before = CellPicture(0, 0);
  for (const auto& [key, height] :
       {std::pair{Qt::Key_0, 10}, {Qt::Key_Minus, 11}, {Qt::Key_Equal, 12}}) {
    SCOPED_TRACE(height);
    Run({Key(key, Qt::ShiftModifier)});
    // The notes of a cell are a bit mask in which height h has bit h - 1, so 10 is bit 9 and 12 is
    // bit 11. The shift binds tighter than the &.
    EXPECT_TRUE(NotesOf(thePuzzle, view().Player().Memory()->notes, 0, 0) >> (height - 1) & 1);
    const QImage now = CellPicture(0, 0);
    EXPECT_GT(RedPixels(now), RedPixels(before));
    // Heights noted earlier stay, so each new one has to add red to the picture before it, not
    // just to the empty cell.
    before = now;
  }
  EXPECT_EQ(thePuzzle.cells[0][0].value, 0);
  EXPECT_EQ(thePuzzle.historyLength, 0);
}

// A tower takes its height out of the notes of its whole row and column,
// the last cell of each included, and so does the same placement redone.
TEST_F(PlayerTest, APlacementClearsItsHeightFromTheNotesOfItsLinesRedoToo) {
  const Input undo = Key(Qt::Key_Z, Qt::ControlModifier);
  const Input redo = Key(Qt::Key_Y, Qt::ControlModifier);
  const auto note = [](int c, int r) {
    return Input{Qt::Key_unknown, Qt::ShiftModifier, CellAt(c, r), Qt::LeftButton};
  };
  // The last input of each case is the step that must clear the note; everything before it must
  // leave the note standing. In the first case a 2 is noted on (3, 1) and a tower of 2 placed on
  // (0, 1), at the other end of the same row.
  const struct {
    const char* name;
    std::vector<Input> inputs;
    int c, r;  // the noted cell
  } cases[] = {
      {"last cell of the row", {Press(BarAt(2)), note(3, 1), Press(CellAt(0, 1))}, 3, 1},
      {"last cell of the column", {Press(BarAt(2)), note(1, 3), Press(CellAt(1, 0))}, 1, 3},
      // The undo brings the cleared note back; the redo clears it again.
      {"redone placement", {Press(BarAt(1)), note(1, 0), Press(CellAt(0, 0)), undo, redo}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    thePuzzle = PuzzleState{};
    view().Player().Restart();
    PutRulesExampleIn(MODE_ANSWER_START);
    thePuzzle.paintPhase = 2;
    view().update();
    Settle();
    // The note is there before the last step.
    std::vector<Input> before(c.inputs.begin(), c.inputs.end() - 1);
    // For the redone placement this part ends with the undo, so the assertion below also checks
    // that undoing restored the note.
    Run(before);
    ASSERT_NE(NotesOf(thePuzzle, view().Player().Memory()->notes, c.c, c.r), 0);
    Run({c.inputs.back()});
    EXPECT_EQ(NotesOf(thePuzzle, view().Player().Memory()->notes, c.c, c.r), 0);
  }
}

// Notes are made on the clues: a trip to creation mode keeps them, a clue
// edited there forgets them.
TEST_F(PlayerTest, NotesGoWithTheCluesTheyWereMadeOn) {
  // A note leaves the mode at MODE_ANSWER_START, so the lower button leads to creation mode
  // instead of restarting, and a second press leads back. The second trip sets top clue 0 to 1 in
  // between.
  const struct {
    const char* name;
    std::vector<Input> trip;
    bool kept;
  } cases[] = {
      {"no clue edited", {Press(kLowerButton), Press(kLowerButton)}, true},
      {"a clue edited",
       {Press(kLowerButton), Press(BarAt(1)), Press(TopClueAt(0)), Press(kLowerButton)},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    thePuzzle = PuzzleState{};
    view().Player().Restart();
    PutRulesExampleIn(MODE_ANSWER_START);
    thePuzzle.paintPhase = 2;
    Run({Press(BarAt(2)), Input{Qt::Key_unknown, Qt::ShiftModifier, CellAt(1, 1), Qt::LeftButton}});
    // 0b10 is the note of height 2 alone, bit 1.
    ASSERT_EQ(NotesOf(thePuzzle, view().Player().Memory()->notes, 1, 1), 0b10);
    Run(c.trip);
    ASSERT_EQ(thePuzzle.mode, MODE_ANSWER_START);
    EXPECT_EQ(NotesOf(thePuzzle, view().Player().Memory()->notes, 1, 1) != 0, c.kept);
  }
}

TEST_F(PlayerTest, NotesStayInTheirRowWhenAutoClearIsOff) {
  PutRulesExampleIn(MODE_ANSWER_START);
  // The command toggles. Clearing is on by default, so this first call switches it off, and the
  // player, the menu item and the stored setting must all agree.
  Command(ID_VIEW_NOTES_AUTO_CLEAR);
  EXPECT_FALSE(view().Player().NotesAutoClear());
  EXPECT_FALSE(MenuItem(ID_VIEW_NOTES_AUTO_CLEAR)->isChecked());
  EXPECT_FALSE(ReadSettingsFlag(kNotesAutoClearFlag));
  Run({Press(BarAt(3)), Input{Qt::Key_unknown, Qt::ShiftModifier, CellAt(1, 1), Qt::LeftButton}});
  const QImage noted = CellPicture(1, 1);
  // The 3 is still picked, so this places it in the row of the noted 3, which would lose its note
  // if clearing were on.
  Run({Press(CellAt(3, 1))});
  EXPECT_EQ(CellPicture(1, 1), noted);
  // Switches clearing on again, which also leaves the stored setting as it was by default.
  Command(ID_VIEW_NOTES_AUTO_CLEAR);
  EXPECT_TRUE(MenuItem(ID_VIEW_NOTES_AUTO_CLEAR)->isChecked());
  EXPECT_TRUE(ReadSettingsFlag(kNotesAutoClearFlag));
}

TEST_F(PlayerTest, MistakesShowInRedOnlyWhenSwitchedOn) {
  PutRulesExampleIn(MODE_ANSWER_START);
  // Two 3s in the top row, and a full first column that the bottom clue 3
  // does not see as three.
  Run({Press(BarAt(3)), Press(CellAt(0, 0)), Press(CellAt(2, 0)), Press(BarAt(4)),
       Press(CellAt(0, 1)), Press(BarAt(1)), Press(CellAt(0, 2)), Press(BarAt(2)),
       Press(CellAt(0, 3))});
  EXPECT_TRUE(ViewShowsTheBoardAlone()) << "off by default";
  EXPECT_FALSE(MenuItem(ID_VIEW_MISTAKES)->isChecked());

  Command(ID_VIEW_MISTAKES);
  EXPECT_TRUE(MenuItem(ID_VIEW_MISTAKES)->isChecked());
  EXPECT_TRUE(ReadSettingsFlag(kShowMistakesFlag));
  // The areas below are cells (0, 0), (2, 0) and (0, 1), then the bottom clues of columns 0 and 2.
  // Just the two equal towers are marked, not the rest of their lines, and a clue is judged once
  // its line is full: column 2 holds a single tower.
  const QImage picture = ViewPicture();
  EXPECT_GT(RedPixels(picture.copy(80, 100, 25, 25)), 0) << "the first 3";
  EXPECT_GT(RedPixels(picture.copy(128, 100, 25, 25)), 0) << "the second 3";
  EXPECT_EQ(RedPixels(picture.copy(80, 124, 25, 25)), 0) << "the 4 is right";
  // Column 0 from below reads 2 1 4 3: two towers seen, clue 3.
  EXPECT_GT(RedPixels(picture.copy(80, 24 * kN + 126, 25, 25)), 0) << "the bottom clue";
  EXPECT_EQ(RedPixels(picture.copy(128, 24 * kN + 126, 25, 25)), 0) << "its line is not full";

  // Clearing one 3 takes the red from the other as well.
  Run({Press(CellAt(2, 0), Qt::RightButton)});
  // With the other 3 gone the row has no duplicate left. Column 0 still contradicts its clue, so
  // there is a mark for the switch below to remove.
  EXPECT_EQ(RedPixels(CellPicture(0, 0)), 0);

  Command(ID_VIEW_MISTAKES);
  EXPECT_FALSE(ReadSettingsFlag(kShowMistakesFlag));
  EXPECT_TRUE(ViewShowsTheBoardAlone());
}

// ﾐｽを表示 announces the solved field as it always has; 完成を知らせる does
// so on its own, without the mistake marks.
TEST_F(PlayerTest, AFieldSolvedByKeysIsAnnouncedOnceWhenMistakesOrTheAnnouncementAreOn) {
  const struct {
    bool mistakes;
    bool announce;
  } settings[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& setting : settings) {
    // Either setting is enough for the message; with both on it must behave the same.
    const bool shown = setting.mistakes || setting.announce;
    SCOPED_TRACE(std::to_string(setting.mistakes) + std::to_string(setting.announce));
    thePuzzle = PuzzleState{};
    thePuzzle.paintPhase = 2;
    PutRulesExampleIn(MODE_ANSWER_START);
    view().Player().Restart();
    view().Player().SetShowMistakes(setting.mistakes);
    view().Player().SetAnnounceSolved(setting.announce);
    view().update();
    // Row by row, rows 1 and 3 walked from the right.
    std::vector<Input> keys = {Key(Qt::Key_Up)};
    for (int r = 0; r < kN; ++r) {
      for (int i = 0; i < kN; ++i) {
        // Even rows run left to right and odd rows back, so one Down joins them and the cursor
        // never has to return: row 1 starts at column 3, where row 0 ended.
        const int c = r % 2 == 0 ? i : kN - 1 - i;
        // Qt numbers the digit keys consecutively from Key_0, so adding the height gives its key.
        keys.push_back(Key(static_cast<Qt::Key>(Qt::Key_0 + kRulesExampleSolution[r][c])));
        if (i < kN - 1) keys.push_back(Key(r % 2 == 0 ? Qt::Key_Right : Qt::Key_Left));
      }
      if (r < kN - 1) keys.push_back(Key(Qt::Key_Down));
    }
    // The final cell gets no arrow after it, so the last key is the digit that completes the
    // field. The message must not appear before it.
    const std::vector<Input> allButLast(keys.begin(), keys.end() - 1);
    Run(allButLast);
    EXPECT_FALSE(view().Player().SolvedMessageShown());
    Run({keys.back()});
    for (int r = 0; r < kN; ++r) {
      for (int c = 0; c < kN; ++c)
        ASSERT_EQ(thePuzzle.cells[c][r].value, kRulesExampleSolution[r][c]);
    }
    // The message is the player's own and is drawn over the board; the puzzle's status field is
    // left alone.
    EXPECT_EQ(thePuzzle.status, STATUS_NONE) << "the saved status stays";
    EXPECT_EQ(view().Player().SolvedMessageShown(), shown);
    // Compares the strip where the message appears with the same strip of the plain board, so the
    // cursor and the mistake marks play no part.
    const QImage status = ViewPicture().copy(30, 30, 300, 16);
    const QImage blank = Expected().copy(30, 30, 300, 16);
    EXPECT_EQ(status != blank, shown);
    if (!shown) continue;
    // Taking a tower away takes the message away; putting it back announces
    // again.
    Run({Key(Qt::Key_Delete)});
    // The cursor still stands on the last cell filled, so Delete cleared that tower and the field
    // is no longer complete.
    EXPECT_FALSE(view().Player().SolvedMessageShown());
    EXPECT_EQ(ViewPicture().copy(30, 30, 300, 16), blank);
    Run({Key(Qt::Key_Y, Qt::ControlModifier)});
    EXPECT_FALSE(view().Player().SolvedMessageShown()) << "no redo after a change by hand";
    Run({Key(Qt::Key_PageUp)});
    EXPECT_TRUE(view().Player().SolvedMessageShown()) << "undo of the clearing";
  }
}

TEST_F(PlayerTest, TheAnnouncementIsOffByDefaultAndItsMenuItemSwitchesAndRemembersIt) {
  EXPECT_FALSE(MenuItem(ID_VIEW_ANNOUNCE_SOLVED)->isChecked());
  // The setting starts off, so the first toggle must turn it on and the second off again.
  for (const bool on : {true, false}) {
    Command(ID_VIEW_ANNOUNCE_SOLVED);
    EXPECT_EQ(MenuItem(ID_VIEW_ANNOUNCE_SOLVED)->isChecked(), on);
    EXPECT_EQ(ReadSettingsFlag(kAnnounceSolvedFlag), on);
    EXPECT_EQ(view().Player().AnnounceSolved(), on);
    EXPECT_FALSE(view().Player().ShowMistakes()) << "a setting of its own";
  }
}

TEST_F(PlayerTest, MouseOnlyPlayShowsTheBoardAloneWithTheDefaults) {
  PutRulesExampleIn(MODE_ANSWER_START);
  // The upper button depends on the mode. The first two presses undo the clearing and the second
  // 4; after the lower button has restarted the answer, the last press solves the puzzle.
  Run({Press(BarAt(4)), Press(CellAt(0, 0)), Press(CellAt(1, 0)),
       Press(CellAt(1, 0), Qt::RightButton), Press(kUpperButton), Press(kUpperButton),
       Press(kLowerButton), Press(kUpperButton)});
  EXPECT_EQ(thePuzzle.mode, MODE_AUTO_SOLVED);
  EXPECT_TRUE(ViewShowsTheBoardAlone());
}

TEST(PlayerKeyTest, DigitKeysNameHeightsAlsoWhenShiftMakesThemSymbols) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The native code tells which physical key was pressed, whatever symbol the layout makes of
    // it.
    quint32 scanCode;
    // Zero means that the key names no height.
    int height;
  };
  // With Shift the symbol varies by layout, so the code decides: 10 gives height 1 and 18 gives 9.
  // Without Shift the same "!" with code 10 gives nothing, and a letter gives nothing even with
  // Shift. The keypad 9 is known by its key, though its code 89 lies outside the digit row.
  const Case cases[] = {
      {Qt::Key_1, Qt::NoModifier, 10, 1},
      {Qt::Key_9, Qt::KeypadModifier, 89, 9},
      {Qt::Key_0, Qt::NoModifier, 19, 10},
      {Qt::Key_Minus, Qt::NoModifier, 20, 11},
      {Qt::Key_Equal, Qt::NoModifier, 21, 12},
      {Qt::Key_Exclam, Qt::ShiftModifier, 10, 1},     // Shift+1 on a US layout
      {Qt::Key_QuoteDbl, Qt::ShiftModifier, 11, 2},   // Shift+2 on a Japanese one
      {Qt::Key_ParenLeft, Qt::ShiftModifier, 18, 9},  // Shift+9 on a US layout
      {Qt::Key_Exclam, Qt::NoModifier, 10, 0},        // "!" typed some other way
      {Qt::Key_A, Qt::ShiftModifier, 38, 0},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
    EXPECT_EQ(HeightOfKey(event), c.height) << c.key;
  }
}

// Linux desktops use this name to find the application's desktop entry, and with it the icon and
// title of the window. It is written without the .desktop suffix.
TEST(PlayerKeyTest, TheWindowClassMatchesTheDesktopEntry) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.zigguret.zigguret"));
}

}  // namespace
}  // namespace zig::test
