// SPDX-License-Identifier: MIT
#pragma once

// The window's hint: what the next step of the explaining solve reads and
// what it concludes, for the puzzle as it stands. The first press of ヒント
// shows where a rule applies, the second its conclusion; a third on the
// same field takes the step as known and shows the next one. The hint never
// writes into the puzzle: the saved state and the history stay the
// player's own, and a change of the field makes the hint disappear.

#include <QString>
#include <atomic>
#include <optional>
#include <vector>

#include "compose/explain/explain.h"
#include "core/puzzle_state.h"

namespace zig {

struct HintOverlay {
  std::vector<CellAt> outlinedCells;
  std::vector<compose::explain::ClueRef> outlinedClues;
  std::vector<compose::explain::Fact> places;    // drawn in the hint colour
  std::vector<compose::explain::Fact> excludes;  // crossed out
};

class HintState {
 public:
  // One press of ヒント on the puzzle; `cancel` stops a long search (the
  // hint then shows nothing). Returns false when it was cancelled.
  bool Press(const PuzzleState& puzzle, const std::atomic<bool>* cancel = nullptr);

  // True while the hint belongs to the field as it stands.
  bool Showing(const PuzzleState& puzzle) const;
  QString Text() const;
  const HintOverlay& Overlay() const { return overlay_; }
  void Clear();

 private:
  struct Key {
    std::int8_t mode = 0;
    std::int8_t boardSize = 0;
    std::int8_t clues[kSideCount][kMaxBoard] = {};
    std::int8_t values[kMaxBoard][kMaxBoard] = {};
    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const PuzzleState& puzzle);
  void ShowReads();
  void ShowConclusion();

  bool active_ = false;
  bool conclusionShown_ = false;
  Key key_;
  std::optional<compose::explain::Step> step_;
  // What earlier hints on the same clues ruled out, which the next hint
  // starts from.
  std::optional<compose::explain::Grid> known_;
  // The clues' one solution once found, with the clues it belongs to: the
  // search for it is the slow part of a first hint, later ones skip it.
  std::optional<compose::Field> solution_;
  Key solutionClues_;
  // What the hint says, worded by Text().
  enum class Said { kNothing, kMistake, kSeveral, kNoSolution, kStuck, kDone, kReads, kConclusion };
  Said said_ = Said::kNothing;
  HintOverlay overlay_;
};

}  // namespace zig
