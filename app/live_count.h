// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/background_job.h"
#include "app/puzzle_events.h"
#include "compose/examine.h"
#include "core/puzzle_state.h"

namespace zig {

// The live verdict while composing: with the setting on, every new set of
// clues is counted up to two solutions in the background, the count before
// it given up. The verdict is shown on the status line in creation mode
// only; the puzzle and its saved status never change.
class LiveCount {
 public:
  // `changed` runs on the window's thread whenever the verdict to show
  // changes, so that the status line can be painted again. The setting
  // starts as the settings file remembers it.
  explicit LiveCount(std::function<void()> changed);

  bool On() const { return on_; }
  bool Counting() const { return job_.Running(); }
  // Switches the count on or off and remembers the choice.
  void SetOn(bool on, const PuzzleState& puzzle);

  // Hears every change of the puzzle: new clues, or a new puzzle, are
  // counted afresh.
  void Follow(const PuzzleState& puzzle, const PuzzleChange& change);

  // "解:1つ", "解:複数", "解:なし", "解:不明" (the count could not be
  // finished), "解:調査中", or "" when there is nothing to show: the setting
  // off, or the puzzle not in creation mode.
  QString Text(const PuzzleState& puzzle) const;

 private:
  void Count(const PuzzleState& puzzle);

  std::function<void()> changed_;
  bool on_ = false;
  std::optional<compose::Verdict> verdict_;  // unset while counting
  BackgroundJob job_;                        // last, so that it stops before the rest goes
};

}  // namespace zig
