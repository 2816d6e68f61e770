#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/background_job.h"
#include "compose/examine.h"
#include "core/puzzle_clues.h"
#include "core/puzzle_state.h"

namespace zig {

// The live verdict while composing: with the setting on, every new set of
// clues in creation mode is counted up to two solutions in the background,
// the count before it given up. The verdict is shown on the status line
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

  // Looks at the puzzle as it stands (after every change) and starts a
  // count when its clues are not the ones last counted.
  void Follow(const PuzzleState& puzzle);

  // "解:1つ", "解:複数", "解:なし", "解:不明" (the count could not be
  // finished), "解:調査中", or "" when there is nothing to show: the setting
  // off, or the puzzle not in creation mode.
  QString Text(const PuzzleState& puzzle) const;

 private:
  std::function<void()> changed_;
  bool on_ = false;
  bool followed_ = false;  // clues_ holds the clues of the last count started
  PuzzleClues clues_;
  std::optional<compose::Verdict> verdict_;  // unset while counting
  BackgroundJob job_;                        // last, so that it stops before the rest goes
};

}  // namespace zig
