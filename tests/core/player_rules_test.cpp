// SPDX-License-Identifier: MIT
// Redo and pencil notes over the press rules, with the player's memory.
#include "core/player_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/screen_layout.h"
#include "press_test_support.h"

namespace zig {
namespace {

namespace L = layout;
using test::Calls;
using test::RecordingWindow;
using test::RepaintCall;

// Plays on a 5 x 5 board through the real press handlers and checks redo, pencil notes and how the
// two meet. The puzzle holds the history, while PlayerMemory holds what the puzzle does not: the
// trail for redo and the notes. PlayerFixture owns both and builds a new context over them for
// each action, so state carries over from one call to the next. Later tests pair notes with undo,
// where a placement's auto-cleared notes must return, and fill in the notes of a whole board.
constexpr int kN = 5;
// Ten pixels in from the corner, so that the point is strictly inside the button. The same x
// serves the lower button, which is pressed at kUpperX, kLowerY.
constexpr int kUpperX = L::UpperButton(kN).x + 10;
constexpr int kUpperY = L::UpperButton(kN).y + 10;
constexpr int kLowerY = L::LowerButton(kN).y + 10;

// A 5 x 5 answer in progress with the player's memory handed to the rules.
struct PlayerFixture {
  PuzzleState puzzle;
  RecordingWindow window;
  PlayerMemory memory;

  PlayerFixture() {
    puzzle.boardSize = kN;
    // The first placement has to move the mode on to MODE_ANSWERING: until then the upper button
    // auto-solves, and only afterwards does it undo.
    puzzle.mode = MODE_ANSWER_START;
    // Phase 2 means that no reset or background fill is waiting.
    puzzle.paintPhase = 2;
  }
  // There is no solver, as these tests do not auto-solve. The last member hands over the memory,
  // without which Redo has nothing to work from.
  PressContext Context() { return PressContext{puzzle, window, nullptr, &memory}; }

  // Sets the selected number directly instead of pressing the number bar, then presses 12 pixels
  // into the cell, about its middle. The entry thus passes through the same rules as a player's
  // press, history included.
  void Place(int c, int r, int height) {
    puzzle.selectedNumber = static_cast<std::int8_t>(height);
    Left(L::Cell(c, r).x + 12, L::Cell(c, r).y + 12);
  }
  void Clear(int c, int r) {
    PressContext context = Context();
    OnRButtonDown(context, L::Cell(c, r).x + 12, L::Cell(c, r).y + 12);
  }
  void Left(int x, int y) {
    PressContext context = Context();
    OnLButtonDown(context, x, y);
  }
  void Undo() { Left(kUpperX, kUpperY); }
  // Empties the log first, so the result holds the calls of this one redo. The other helpers let
  // calls pile up, and a test that inspects them has to clear the log itself.
  Calls RedoCalls() {
    window.calls.clear();
    PressContext context = Context();
    Redo(context);
    return window.calls;
  }
  bool Toggle(int c, int r, int height) {
    PressContext context = Context();
    return ToggleNote(context, c, r, height);
  }
  int Value(int c, int r) const { return puzzle.cells[c][r].value; }
};

TEST(RedoTest, WalksForwardThroughUndoneEntriesAndStopsAtTheNewest) {
  PlayerFixture f;
  f.Place(0, 0, 3);
  f.Place(1, 0, 4);
  // The clearing is the third history entry, so three undos are needed to get back to length 0.
  f.Clear(0, 0);
  f.Undo();
  f.Undo();
  f.Undo();
  ASSERT_EQ(f.puzzle.historyLength, 0);
  ASSERT_EQ(f.Value(1, 0), 0);
  EXPECT_TRUE(RedoAvailable(f.puzzle, f.memory.redo));

  // Set by hand so that the redo can be seen to take the status back to STATUS_NONE.
  f.puzzle.status = STATUS_CANNOT_SOLVE;
  EXPECT_EQ(f.RedoCalls(), Calls{RepaintCall(L::FieldRect(kN))});
  EXPECT_EQ(f.Value(0, 0), 3) << "the placed height comes back although undo lost it";
  EXPECT_EQ(f.puzzle.status, STATUS_NONE);
  f.RedoCalls();
  EXPECT_EQ(f.Value(1, 0), 4);
  f.RedoCalls();
  EXPECT_EQ(f.Value(0, 0), 0) << "the clearing is re-applied";
  EXPECT_EQ(f.puzzle.historyLength, 3);
  EXPECT_FALSE(RedoAvailable(f.puzzle, f.memory.redo));
  EXPECT_EQ(f.RedoCalls(), Calls{}) << "nothing left to redo asks for no repaint";

  f.Undo();
  EXPECT_EQ(f.Value(0, 0), 3) << "undo after redo works on the same entries";
  // Entry 2 is the clearing of 0,0, which had held 3. Its previous value must still be 3 after
  // undo, redo and undo, or a later redo and undo would bring back the wrong height.
  EXPECT_EQ(f.puzzle.historyPrevious[2], 3);
}

// Everything that ends the chance to redo.
struct RefusalCase {
  const char* name;
  // A plain function pointer, so the lambdas in the tables cannot capture and must do all their
  // work on the fixture passed in.
  void (*change)(PlayerFixture&);
};

TEST(RedoTest, IsRefusedAfterAnythingButUndoAndRedo) {
  const RefusalCase cases[] = {
      {"placement by hand", [](PlayerFixture& f) { f.Place(4, 4, 1); }},
      {"clearing by hand", [](PlayerFixture& f) { f.Clear(0, 0); }},
      {"restart", [](PlayerFixture& f) { f.Left(kUpperX, kLowerY); }},
      {"same field reached by hand",
       [](PlayerFixture& f) {
         // Placing and clearing 4,4 leaves the same field as before, with only the 3 at 0,0, but
         // two entries have been added to the history. Comparing the fields alone would wrongly
         // allow a redo here.
         f.Place(4, 4, 1);
         f.Clear(4, 4);
       }},
      {"history length changed elsewhere", [](PlayerFixture& f) { f.puzzle.historyLength = 0; }},
  };
  for (const RefusalCase& c : cases) {
    PlayerFixture f;
    f.Place(0, 0, 3);
    f.Place(1, 0, 4);
    f.Undo();
    // Redo must be possible before the change, otherwise the refusal below would prove nothing
    // about it.
    ASSERT_TRUE(RedoAvailable(f.puzzle, f.memory.redo)) << c.name;
    c.change(f);
    // Taken after the change, so the comparison covers only what the refused redo does.
    const PuzzleState before = f.puzzle;
    EXPECT_FALSE(RedoAvailable(f.puzzle, f.memory.redo)) << c.name;
    EXPECT_EQ(f.RedoCalls(), Calls{}) << c.name;
    EXPECT_EQ(std::memcmp(&before, &f.puzzle, sizeof before), 0) << c.name;
  }
}

TEST(RedoTest, AnUndoAfterANewChangeStartsANewTrail) {
  PlayerFixture f;
  f.Place(0, 0, 3);
  f.Place(1, 0, 4);
  f.Undo();
  f.Place(2, 0, 5);  // takes entry 1 over
  // The history goes from length 1 to 2 with the new tower and back to 1 here. The redo that
  // follows must therefore bring back the 5 at 2,0 and not the 4 that was once entry 1.
  f.Undo();
  f.RedoCalls();
  EXPECT_EQ(f.Value(2, 0), 5);
  EXPECT_EQ(f.Value(1, 0), 0);
  EXPECT_FALSE(RedoAvailable(f.puzzle, f.memory.redo)) << "the older undone entry is gone";
}

TEST(RedoTest, WorksOverAFullHistory) {
  PlayerFixture f;
  // Each round adds two entries, so the history overruns its size and has to drop its oldest ones
  // while the length stays at kHistorySize.
  for (int i = 0; i < kHistorySize + 5; ++i) {
    // The heights run 1, 2, 3, 4, 5 and start over: i = 4 places 5 and i = 5 places 1.
    f.Place(0, 0, 1 + i % kN);
    f.Clear(0, 0);
  }
  ASSERT_EQ(f.puzzle.historyLength, kHistorySize);
  for (int i = 0; i < kHistorySize; ++i) f.Undo();
  EXPECT_EQ(f.puzzle.historyLength, 0);
  for (int i = 0; i < kHistorySize; ++i) f.RedoCalls();
  EXPECT_EQ(f.puzzle.historyLength, kHistorySize);
  // The newest entry is a clearing, so a complete replay ends with an empty cell.
  EXPECT_EQ(f.Value(0, 0), 0);
  EXPECT_FALSE(RedoAvailable(f.puzzle, f.memory.redo));
}

TEST(RedoTest, NeedsTheMemoryAndAnAnswerInProgress) {
  PlayerFixture f;
  f.Place(0, 0, 3);
  f.Undo();
  // Same puzzle and window but no memory: the redo must leave the field alone although an undone
  // entry exists.
  PressContext bare{f.puzzle, f.window};
  Redo(bare);
  EXPECT_EQ(f.Value(0, 0), 0);
  f.puzzle.mode = MODE_AUTO_SOLVED;
  EXPECT_FALSE(RedoAvailable(f.puzzle, f.memory.redo));
}

TEST(NotesTest, ToggleOnlyOnEmptyCellsOfTheAnswerModes) {
  PlayerFixture f;
  EXPECT_TRUE(f.Toggle(1, 2, 3));
  EXPECT_EQ(f.window.calls, Calls{RepaintCall(L::CellRect(1, 2))});
  // Height h is kept as bit h - 1, so 3 reads as 0b100. Adding 5 sets 0b10000, and the second
  // toggle of 3 takes its bit out again.
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 1, 2), 0b100);
  EXPECT_TRUE(f.Toggle(1, 2, 5));
  EXPECT_TRUE(f.Toggle(1, 2, 3));
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 1, 2), 0b10000);

  // Each refusal below breaks one condition. With N 5 the valid columns are 0 to 4, so 5 is the
  // first one outside.
  f.puzzle.cells[0][0].value = 2;
  EXPECT_FALSE(f.Toggle(0, 0, 1)) << "a tower";
  EXPECT_FALSE(f.Toggle(1, 1, 6)) << "above N";
  EXPECT_FALSE(f.Toggle(5, 1, 1)) << "outside the board";
  f.puzzle.mode = MODE_CREATE;
  EXPECT_FALSE(f.Toggle(1, 1, 1)) << "creation mode";
  f.puzzle.mode = MODE_ANSWERING;
  EXPECT_EQ(f.puzzle.historyLength, 0) << "notes are no history entries";
}

TEST(NotesTest, EveryHeightOfTheLargestBoard) {
  PlayerFixture f;
  f.puzzle.boardSize = 12;
  for (int height = 1; height <= 12; ++height) EXPECT_TRUE(f.Toggle(0, 0, height)) << height;
  // Twelve heights fill the bits 0 to 11, which is more than one byte could hold.
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 0), 0xfff);
  EXPECT_FALSE(f.Toggle(0, 0, 13));
}

TEST(NotesTest, APlacementClearsItsHeightFromRowAndColumnWhenAsked) {
  for (const bool autoClear : {true, false}) {
    PlayerFixture f;
    f.memory.notesAutoClear = autoClear;
    // The placement will go to 3,2. Of the noted cells, 0,2 shares its row, 3,0 shares its column
    // and 4,4 shares neither; 3,2 itself also gets a note of another height.
    f.Toggle(0, 2, 4);
    f.Toggle(3, 0, 4);
    f.Toggle(3, 2, 4);
    f.Toggle(3, 2, 1);
    f.Toggle(4, 4, 4);
    // The toggles have already logged a repaint of 0,2, so without this the search for that
    // repaint below would succeed for the wrong reason.
    f.window.calls.clear();
    f.Place(3, 2, 4);
    const int expectRowAndColumn = autoClear ? 0 : 0b1000;
    EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 2), expectRowAndColumn) << autoClear;
    EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 3, 0), expectRowAndColumn) << autoClear;
    // The mask picks out the note for height 1 and leaves open what becomes of the placed height's
    // own note in this cell.
    EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 3, 2) & 1, 1) << "other heights stay";
    EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 4, 4), 0b1000) << "elsewhere untouched";
    if (autoClear) {
      // A cell that loses a note must be repainted as well. The call is searched for because the
      // placement logs other repaints too.
      EXPECT_NE(
          std::find(f.window.calls.begin(), f.window.calls.end(), RepaintCall(L::CellRect(0, 2))),
          f.window.calls.end());
    }
  }
}

TEST(NotesTest, RestartClearAllAndAnotherPuzzleForgetThem) {
  const RefusalCase cases[] = {
      {"restart", [](PlayerFixture& f) { f.Left(kUpperX, kLowerY); }},
      {"clear all after auto-solve",
       [](PlayerFixture& f) {
         // In this mode the upper button clears everything and returns to creation mode.
         f.puzzle.mode = MODE_AUTO_SOLVED;
         f.Left(kUpperX, kUpperY);
       }},
      {"forgotten", [](PlayerFixture& f) { ForgetPlayerMemory(f.memory); }},
  };
  for (const RefusalCase& c : cases) {
    PlayerFixture f;
    // The lower button restarts only while answering; in MODE_ANSWER_START it would go back to
    // creation mode instead.
    f.puzzle.mode = MODE_ANSWERING;
    f.Toggle(1, 1, 2);
    c.change(f);
    EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 1, 1), 0) << c.name;
  }
}

}  // namespace
}  // namespace zig

namespace zig {
namespace {

// Heights count from 1: Bit(1) is 1 and Bit(4) is 8. A height of 0 would shift by a negative
// amount, so it must not be passed.
std::uint16_t Bit(int height) {
  return static_cast<std::uint16_t>(1u << (height - 1));
}

// Undo of a placement brings back exactly the notes its auto-clear took, a
// redo takes them out again, and a clear's undo (a tower coming back) or a
// record of another placement touches none.
TEST(NotesUndoTest, UndoBringsBackWhatThePlacementClearedAndRedoClearsItAgain) {
  PlayerFixture f;
  f.Toggle(0, 2, 4);
  f.Toggle(3, 0, 4);
  f.Toggle(3, 2, 4);
  f.Toggle(3, 2, 1);
  f.Toggle(4, 4, 4);
  // In the row of the coming placement but with another height, so a 4 at 3,2 must leave it alone.
  f.Toggle(1, 2, 2);
  // The snapshot covers the notes of the whole board, so the comparisons after each undo also find
  // a note that came back in the wrong cell.
  const PencilNotes before = f.memory.notes;
  f.Place(3, 2, 4);
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 2), 0);
  f.Undo();
  EXPECT_EQ(f.Value(3, 2), 0);
  EXPECT_EQ(std::memcmp(&f.memory.notes, &before, sizeof before), 0) << "all notes back";
  f.RedoCalls();
  EXPECT_EQ(f.Value(3, 2), 4);
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 2), 0);
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 3, 0), 0);
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 4, 4), Bit(4));
  f.Undo();
  EXPECT_EQ(std::memcmp(&f.memory.notes, &before, sizeof before), 0) << "back after a redo too";

  // A second placement: undoing both in turn brings back each one's notes.
  f.Place(3, 2, 4);
  f.Place(0, 0, 2);
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 1, 2), Bit(2)) << "not in line with (0, 0)";
  // The first undo takes back the 2 at 0,0, which had no notes to clear, and the second the 4 at
  // 3,2. Were the records mixed up, the notes would come back with the wrong tower or not at all.
  f.Undo();
  f.Undo();
  EXPECT_EQ(std::memcmp(&f.memory.notes, &before, sizeof before), 0);

  // A note added after the placement is not taken away by its undo.
  f.Place(3, 2, 4);
  // Shows that undo adds back the cleared bits only. Putting back a copy of all notes from before
  // the placement would wipe out this one.
  f.Toggle(0, 1, 3);
  f.Undo();
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 1), Bit(3));
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 2), Bit(4));
}

TEST(NotesUndoTest, WithoutAutoClearOrAfterAClearNothingComesBack) {
  PlayerFixture f;
  f.Toggle(0, 2, 4);
  f.Place(3, 2, 4);
  // The history now holds the placement and then the clearing, so the notes taken by the placement
  // return only with the second undo.
  f.Clear(3, 2);
  f.Undo();  // the tower comes back: its notes stay cleared
  EXPECT_EQ(f.Value(3, 2), 4);
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 2), 0);
  f.Undo();  // now the placement goes, and its notes come back
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 2), Bit(4));

  PlayerFixture g;
  g.memory.notesAutoClear = false;
  g.Place(3, 2, 4);
  // Noted after the tower was placed: with auto-clear off the undo has nothing to give back, and
  // it must not remove the note either.
  g.Toggle(0, 2, 4);
  g.Undo();
  EXPECT_EQ(NotesOf(g.puzzle, g.memory.notes, 0, 2), Bit(4)) << "kept, never cleared";
}

TEST(NotesUndoTest, RecordsFollowAFullHistoryAsItDropsItsOldest) {
  PlayerFixture f;
  // Overruns the history first, so the placement below pushes out the oldest entry and the
  // remaining ones change their index. The notes it clears must still belong to the newest entry.
  for (int i = 0; i < kHistorySize + 7; ++i) {
    f.Place(4, 4, 1);
    f.Clear(4, 4);
  }
  f.Toggle(0, 2, 3);
  f.Place(3, 2, 3);
  ASSERT_EQ(f.puzzle.historyLength, kHistorySize);
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 2), 0);
  f.Undo();
  EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, 0, 2), Bit(3));
}

struct FillCase {
  const char* name;
  int n;
  std::vector<std::array<int, 3>> towers;  // column, row, height
  // The expected notes of some empty cells.
  std::vector<std::array<int, 3>> notes;  // column, row, bit word
};

TEST(FillAllNotesTest, EveryEmptyCellGetsTheHeightsItsLinesStillAllow) {
  // A cell starts with all N bits and loses those of the towers in its row and column. With towers
  // 1 at 0,0 and 5 at 4,4, cell 0,4 sees both and keeps 2, 3 and 4, which is 0b01110. In the full
  // line, 3,0 sees 1, 2 and 3, so only 4 is left, 0b1000.
  const FillCase cases[] = {
      {"empty 4", 4, {}, {{0, 0, 0b1111}, {3, 3, 0b1111}}},
      {"one tower", 5, {{2, 1, 3}}, {{2, 0, 0b11011}, {0, 1, 0b11011}, {0, 0, 0b11111}}},
      {"crossing lines", 5, {{0, 0, 1}, {4, 4, 5}}, {{0, 4, 0b01110}, {4, 0, 0b01110}}},
      {"a full line",
       4,
       {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}},
       {{3, 0, 0b1000}, {3, 1, 0b1111}, {0, 1, 0b1110}}},
      {"beyond nine", 12, {{0, 0, 12}}, {{1, 1, 0xfff}, {0, 1, 0x7ff}, {1, 0, 0x7ff}}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerFixture f;
    f.puzzle.boardSize = static_cast<std::int8_t>(c.n);
    for (const auto& [column, row, height] : c.towers) f.Place(column, row, height);
    // In the crossing lines case this is cell 0,4, whose expected word lacks height 1, so merely
    // adding to the old notes would fail there.
    f.Toggle(0, c.n - 1, 1);  // an old note is replaced, not added to
    PressContext context = f.Context();
    EXPECT_TRUE(FillAllNotes(context));
    for (const auto& [column, row, word] : c.notes) {
      EXPECT_EQ(NotesOf(f.puzzle, f.memory.notes, column, row), word) << column << "," << row;
    }
    for (const auto& [column, row, height] : c.towers) {
      EXPECT_EQ(f.Value(column, row), height) << "towers stay";
    }
    // The result tells whether a note changed, not whether the fill was allowed.
    EXPECT_FALSE(FillAllNotes(context)) << "a second fill changes nothing";
  }
  PlayerFixture creating;
  creating.puzzle.mode = MODE_CREATE;
  PressContext context = creating.Context();
  EXPECT_FALSE(FillAllNotes(context));
}

}  // namespace
}  // namespace zig
