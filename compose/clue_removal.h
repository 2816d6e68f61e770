// SPDX-License-Identifier: MIT
#pragma once

// The order of a clue-removal pass: which clue is looked at next, and when
// a clue that was kept is settled. The caller knows what its clues are and
// what a look asks of them; this knows only when a look counts.

#include <functional>

namespace zig::compose {

// What one look at the clues, with one of them taken away, found.
struct RemovalLook {
  bool removable = false;  // the rest still do what the clues must
  bool cutShort = false;   // the look's budget ran out before it knew
  bool stopped = false;    // the deadline ended it: nothing is known
};

// The caller's side of a pass over `count` clues (or groups of clues that
// go together), numbered in the order they are to be looked at.
struct RemovalSteps {
  std::function<bool(int clue)> present;
  std::function<void(int clue)> take;  // away from the puzzle
  std::function<void(int clue)> put;   // back, as it was
  // Judges the clues as they stand; a first look at a clue may be given a
  // budget, a later one is not.
  std::function<RemovalLook(bool firstLook)> look;
  std::function<bool()> deadlinePassed;
};

// Takes clues away, in their order, while a look finds the rest still
// enough. A kept clue is settled once a look judged it in full after the
// last removal: one judged with more clues around it than are left now, or
// whose look was cut short, is looked at again, so that at the end none
// can go. False when the deadline passed, or a look it ended could not
// judge (the clues may then not be minimal).
bool RemoveWhileEnough(int count, const RemovalSteps& steps);

}  // namespace zig::compose
