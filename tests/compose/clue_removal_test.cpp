// SPDX-License-Identifier: MIT
// The order of a clue-removal pass, against a judge of its own: which clues
// may go is set by the test, so that every way a look can end is met.

#include "compose/clue_removal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zig::test {
namespace {

using compose::RemovalLook;

// Four clues. A clue may go while the clues that must stay (`needed`) are
// there; a first look at a clue named in `cutOnFirstLook` runs out of
// budget; the look numbered `stopAt` (from 1) is ended by the deadline.
struct Judge {
  std::vector<bool> present = std::vector<bool>(4, true);
  std::vector<bool> needed;
  std::vector<bool> cutOnFirstLook;
  int stopAt = 0;
  int looks = 0;
  int lookingAt = -1;
  std::string firstLooks;  // "1" for a look with the budget, "0" without

  compose::RemovalSteps Steps() {
    return {.present = [this](int i) { return present[i]; },
            .take =
                [this](int i) {
                  present[i] = false;
                  lookingAt = i;
                },
            .put = [this](int i) { present[i] = true; },
            .look =
                [this](bool first) {
                  ++looks;
                  firstLooks += first ? '1' : '0';
                  if (looks == stopAt) return RemovalLook{.stopped = true};
                  if (first && cutOnFirstLook[lookingAt]) return RemovalLook{.cutShort = true};
                  return RemovalLook{.removable = !needed[lookingAt]};
                },
            .deadlinePassed = [] { return false; }};
  }

  std::string Left() const {
    std::string left;
    for (bool p : present) left += p ? 'x' : '.';
    return left;
  }
};

TEST(ClueRemoval, JudgesEveryClueInFullBeforeItStays) {
  struct Case {
    const char* name;
    std::vector<bool> needed;
    std::vector<bool> cutOnFirstLook;
    const char* left;
    const char* firstLooks;
  };
  const Case cases[] = {
      // Nothing cut short: each clue is looked at once, those before a
      // removal again.
      {"plain", {true, false, true, true}, {false, false, false, false}, "x.xx", "11110"},
      // A first look that ran out of budget says nothing: the clue is
      // looked at again, without the budget, and goes.
      {"cut short, then removable",
       {false, true, true, true},
       {true, false, false, false},
       ".xxx",
       "11110000"},
      // Cut short and truly needed: it stays, after a full look.
      {"cut short, then needed",
       {true, true, true, true},
       {false, false, true, false},
       "xxxx",
       "11110"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Judge judge;
    judge.needed = c.needed;
    judge.cutOnFirstLook = c.cutOnFirstLook;
    EXPECT_TRUE(compose::RemoveWhileEnough(4, judge.Steps()));
    EXPECT_EQ(judge.Left(), c.left);
    EXPECT_EQ(judge.firstLooks, c.firstLooks);
  }
}

// A look the deadline ended judged nothing: the pass gives up with the
// clue back in place rather than take the clues for minimal.
TEST(ClueRemoval, GivesUpWhenTheDeadlineEndsALook) {
  for (int stopAt = 1; stopAt <= 4; ++stopAt) {
    SCOPED_TRACE(stopAt);
    Judge judge;
    judge.needed = {true, true, true, true};
    judge.cutOnFirstLook = {false, false, false, false};
    judge.stopAt = stopAt;
    EXPECT_FALSE(compose::RemoveWhileEnough(4, judge.Steps()));
    EXPECT_EQ(judge.Left(), "xxxx");
    EXPECT_EQ(judge.looks, stopAt);
  }
}

}  // namespace
}  // namespace zig::test
