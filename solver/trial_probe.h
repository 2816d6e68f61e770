// SPDX-License-Identifier: MIT
#pragma once

// Single trial placements over a field the caller holds, for code above the
// solver that explains a solve: the same placement and sweeps a trial of
// TryCandidates makes, each undone before the next.

#include <atomic>
#include <memory>

#include "core/puzzle_state.h"
#include "core/sides.h"

namespace zig {

struct SolveBoard;
struct SolveGrid;

class TrialProbe {
 public:
  // The field as the solver's byte flags hold it (towers, excluded flags,
  // the lines' placed heights, emptyCount).
  explicit TrialProbe(const PuzzleState& field);
  ~TrialProbe();
  TrialProbe(const TrialProbe&) = delete;
  TrialProbe& operator=(const TrialProbe&) = delete;

  // Whether placing the height and sweeping until nothing changes ends in
  // a contradiction.
  bool Contradicts(int column, int row, int height);

  // After placing the height and sweeping, the first empty cell (column by
  // column) each of whose candidates ends in a contradiction, as a trial of
  // the second level finds it; false when there is none, when the
  // placement itself contradicts, or when *stop became true.
  bool FailingCell(int column, int row, int height, CellAt& cell,
                   const std::atomic<bool>* stop = nullptr);

 private:
  bool Fails(int column, int row, int height);

  std::unique_ptr<SolveBoard> board_;
  std::unique_ptr<SolveGrid> start_;
};

}  // namespace zig
