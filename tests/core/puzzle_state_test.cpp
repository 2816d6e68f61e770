#include <gtest/gtest.h>

#include "core/press_rules.h"
#include "support/recording_window.h"

namespace zig {
namespace {

TEST(PuzzleStateTest, StartValues) {
  PuzzleState p;
  EXPECT_EQ(p.boardSize, 6);
  EXPECT_EQ(p.selectedNumber, 1);
  EXPECT_EQ(p.mode, MODE_CREATE);
  EXPECT_EQ(p.paintPhase, 0);
}

}  // namespace
}  // namespace zig
