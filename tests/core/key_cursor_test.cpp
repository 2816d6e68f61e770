// SPDX-License-Identifier: MIT
// The keyboard cursor: where arrow keys take it, and where it presses.
#include "core/key_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zig {
namespace {

namespace L = layout;
// Walks a KeyCursor over a 4 x 4 board with arrow keys and checks where it stands, which box it
// marks and which point it presses. StepKeyCursor changes the cursor in place and Where turns the
// result into text. The creation flag passed to both decides whether the cell or the clue position
// counts. The points are read back through the layout's own index functions, so cursor and mouse
// must agree on what lies under them.
constexpr int kN = 4;

using enum CursorMove;

// One cursor holds a cell and a clue position side by side, so the text depends on the flag and
// not on the cursor alone. Hidden is tested first because the position is kept while the cursor is
// not shown.
std::string Where(const KeyCursor& k, bool creation) {
  if (!k.shown) return "hidden";
  if (!creation) return "cell " + std::to_string(k.column) + "," + std::to_string(k.row);
  return std::string(SideName(k.side)) + " " + std::to_string(k.clue);
}

struct WalkCase {
  bool creation;
  std::vector<CursorMove> keys;
  // Needs one entry for each key, since the whole list is compared with what was seen.
  std::vector<std::string> expected;  // after each key
};

TEST(KeyCursorTest, ArrowKeysWalkAsTabled) {
  const WalkCase cases[] = {
      // The first key only shows the cursor; edges stop it.
      {false,
       {kDown, kRight, kRight, kUp, kUp, kLeft, kLeft, kLeft},
       {"cell 0,0", "cell 1,0", "cell 2,0", "cell 2,0", "cell 2,0", "cell 1,0", "cell 0,0",
        "cell 0,0"}},
      {false,
       {kUp, kDown, kDown, kDown, kDown, kDown},
       {"cell 0,0", "cell 0,1", "cell 0,2", "cell 0,3", "cell 0,3", "cell 0,3"}},
      // Round the clues: along, round the corners, across, and stopped outwards.
      {true,
       {kUp, kUp, kRight, kRight, kRight, kRight, kRight, kDown, kDown, kDown, kDown, kDown},
       {"top 0", "top 0", "top 1", "top 2", "top 3", "right 0", "right 0", "right 1", "right 2",
        "right 3", "bottom 3", "bottom 3"}},
      {true,
       {kLeft, kLeft, kUp, kDown, kRight, kLeft, kDown, kDown, kDown, kDown, kLeft, kUp, kUp},
       {"top 0", "left 0", "top 0", "bottom 0", "bottom 1", "bottom 0", "bottom 0", "bottom 0",
        "bottom 0", "bottom 0", "left 3", "left 2", "left 1"}},
      {true, {kLeft, kLeft, kRight, kLeft}, {"top 0", "left 0", "right 0", "left 0"}},
  };
  for (const WalkCase& c : cases) {
    // A new cursor starts hidden, which is why every row begins with "cell 0,0" or "top 0"
    // whatever its first key is.
    KeyCursor cursor;
    std::vector<std::string> seen;
    for (CursorMove key : c.keys) {
      StepKeyCursor(cursor, c.creation, kN, key);
      seen.push_back(Where(cursor, c.creation));
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(KeyCursorTest, AHiddenCursorReappearsWhereItWas) {
  KeyCursor cursor;
  StepKeyCursor(cursor, false, kN, kDown);
  StepKeyCursor(cursor, false, kN, kDown);
  cursor.shown = false;
  // The first Down only showed the cursor and the second moved it to row 1. This Right is spent on
  // showing it again, so the result is 0,1 and not 1,1.
  StepKeyCursor(cursor, false, kN, kRight);
  EXPECT_EQ(Where(cursor, false), "cell 0,1");
}

TEST(KeyCursorTest, BoxesAndPressPointsLieOnTheBoard) {
  KeyCursor cursor;
  cursor.column = 2;
  cursor.row = 3;
  EXPECT_EQ(KeyCursorBox(cursor, false, kN), L::CellRect(2, 3));
  const L::Point point = KeyCursorPoint(cursor, false, kN);
  EXPECT_TRUE(L::StrictlyInside(L::CellRect(2, 3), point.x, point.y));
  EXPECT_EQ(L::ColumnAt(point.x), 2);
  EXPECT_EQ(L::RowAt(point.y), 3);

  cursor.side = Side::kRight;
  cursor.clue = 1;
  const Rect box = KeyCursorBox(cursor, true, kN);
  EXPECT_EQ(box, L::AreaAt(L::RightClueBox(kN, 1), L::kBox, L::kBox));
  const L::Point p = KeyCursorPoint(cursor, true, kN);
  EXPECT_TRUE(L::StrictlyInside(L::RightClueStrip(kN), p.x, p.y));
  EXPECT_EQ(L::RowAt(p.y), 1);

  // Column 9 does not exist at N 4, so the box falls back to the last column, 3, while row 3 is
  // kept.
  cursor.column = 9;  // from a larger board
  EXPECT_EQ(KeyCursorBox(cursor, false, kN), L::CellRect(3, 3));
}

TEST(KeyCursorTest, NumberBarPointsReadAsTheirNumberOnEveryBoard) {
  for (int n = kMinBoard; n <= kMaxBoard; ++n) {
    for (int k = 1; k <= n; ++k) {
      // The bar's height and its 25-pixel reading bands do not line up: at N 6 the bar ends at 195
      // while number 6 starts at 175, which leaves it a shorter band. Each point must be inside
      // the bar and in the right band at once.
      const L::Point p = NumberBarPoint(n, k);
      EXPECT_TRUE(L::StrictlyInside(L::NumberBarRect(n), p.x, p.y)) << n << " " << k;
      EXPECT_EQ(L::NumberAt(n, p.y), k) << n << " " << k;
    }
  }
}

}  // namespace
}  // namespace zig
