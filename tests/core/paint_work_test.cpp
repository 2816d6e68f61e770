// SPDX-License-Identifier: MIT
#include "core/paint_work.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/recording_window.h"

namespace zig {
namespace {

using test::RecordingWindow;
using Calls = std::vector<std::string>;

// Runs ApplyPendingPaintWork on a puzzle with chosen flags and checks the window calls, the
// returned background flag and the state left behind. Phase 0 resets the puzzle, resizes the
// window and fills the background, phase 1 only fills the background, and both move on to 2; other
// phases stay as they are. A resizePending of 1 asks for a resize on its own in any of the phases
// tried. The second test feeds in board sizes outside the valid range.
struct FlagCase {
  std::int8_t paintPhase;
  std::int8_t resizePending;
  bool resets;
  Calls calls;
  bool fillBackground;
  std::int8_t paintPhaseAfter;
};

class PaintWorkTest : public testing::TestWithParam<FlagCase> {};

TEST_P(PaintWorkTest, FollowsThePaintFlags) {
  const FlagCase& c = GetParam();
  auto puzzle = std::make_unique<PuzzleState>();
  puzzle->boardSize = 9;
  puzzle->paintPhase = c.paintPhase;
  puzzle->resizePending = c.resizePending;
  // The values from here down to the cell differ from what a reset leaves, so a reset that is
  // missing or unwanted shows up. The selected number is the exception that has to survive.
  puzzle->mode = MODE_ANSWERING;
  puzzle->status = STATUS_CANNOT_SOLVE;
  puzzle->selectedNumber = 4;
  puzzle->topLines[0].clue = 2;
  puzzle->cells[1][1].value = 3;
  RecordingWindow window;

  const PaintWork work = ApplyPendingPaintWork(*puzzle, window);

  EXPECT_EQ(window.calls, c.calls);
  EXPECT_EQ(work.fillBackground, c.fillBackground);
  EXPECT_EQ(puzzle->paintPhase, c.paintPhaseAfter);
  // Only a 1 is used up and becomes 0. The row with 7 expects the 7 to stay, along with no resize.
  EXPECT_EQ(puzzle->resizePending, c.resizePending == 1 ? 0 : c.resizePending);
  EXPECT_EQ(puzzle->boardSize, 9);
  EXPECT_EQ(puzzle->selectedNumber, 4) << "a reset keeps the selection";
  EXPECT_EQ(puzzle->mode, c.resets ? MODE_CREATE : MODE_ANSWERING);
  EXPECT_EQ(puzzle->status, c.resets ? STATUS_NONE : STATUS_CANNOT_SOLVE);
  EXPECT_EQ(puzzle->topLines[0].clue, c.resets ? 0 : 2);
  EXPECT_EQ(puzzle->cells[1][1].value, c.resets ? 0 : 3);
}

// At N 9 the window is 320 + 9 * 24 = 536 wide and 240 + 9 * 24 = 456 high. Phase 0 with a resize
// pending still expects one resize call, not two.
INSTANTIATE_TEST_SUITE_P(Flags, PaintWorkTest,
                         testing::Values(FlagCase{0, 0, true, {"resize 536x456"}, true, 2},
                                         FlagCase{0, 1, true, {"resize 536x456"}, true, 2},
                                         FlagCase{1, 0, false, {}, true, 2},
                                         FlagCase{1, 1, false, {"resize 536x456"}, true, 2},
                                         FlagCase{2, 0, false, {}, false, 2},
                                         FlagCase{2, 1, false, {"resize 536x456"}, false, 2},
                                         FlagCase{5, 1, false, {"resize 536x456"}, false, 5},
                                         FlagCase{-1, 0, false, {}, false, -1},
                                         // resizePending counts only as 1.
                                         FlagCase{2, 7, false, {}, false, 2}));

TEST(PaintWorkTest, WindowFitsAClampedSizeForADamagedBoardSize) {
  // Sizes below 4 get the window of N 4 and sizes above 12 that of N 12. The values sit just
  // outside the range and at both ends of int8_t.
  for (auto [size, outer] : {std::pair{-128, "resize 416x336"},
                             {3, "resize 416x336"},
                             {13, "resize 608x528"},
                             {127, "resize 608x528"}}) {
    auto puzzle = std::make_unique<PuzzleState>();
    puzzle->boardSize = static_cast<std::int8_t>(size);
    // Phase 2 keeps the reset out of it, so the pending flag alone causes the resize.
    puzzle->paintPhase = 2;
    puzzle->resizePending = 1;
    RecordingWindow window;
    ApplyPendingPaintWork(*puzzle, window);
    EXPECT_EQ(window.calls, Calls{outer}) << size;
    EXPECT_EQ(puzzle->boardSize, size) << "the state keeps what it holds";
  }
}

}  // namespace
}  // namespace zig
