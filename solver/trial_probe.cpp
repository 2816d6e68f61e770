// SPDX-License-Identifier: MIT
#include "solver/trial_probe.h"

#include "solver/solve_board.h"
#include "solver/trials.h"

namespace zig {

// Answers what-if questions about one field on a private board: a height is placed, the sweeps
// run, and a contradiction counts as failure. Fails leaves the trial's outcome in the grid, which
// FailingCell builds on; both public questions put start_ back before returning, so each begins
// from the loaded field.
TrialProbe::TrialProbe(const PuzzleState& field)
    : board_(std::make_unique<SolveBoard>()), start_(std::make_unique<SolveGrid>()) {
  LoadBoard(*board_, field);
  *start_ = board_->grid;
}

TrialProbe::~TrialProbe() = default;

bool TrialProbe::Fails(int column, int row, int height) {
  PlaceAndPropagate(*board_, column, row, height);
  const bool failed = board_->status == STATUS_NO_SOLUTION;
  board_->status = STATUS_NONE;
  return failed;
}

bool TrialProbe::Contradicts(int column, int row, int height) {
  const bool failed = Fails(column, row, height);
  board_->grid = *start_;
  return failed;
}

bool TrialProbe::FailingCell(int column, int row, int height, CellAt& cell,
                             const std::atomic<bool>* stop) {
  bool found = false;
  if (!Fails(column, row, height) && board_->grid.emptyCount > 0) {
    const auto outer = std::make_unique<SolveGrid>(board_->grid);
    const int n = board_->n;
    for (int c = 0; c < n && !found; ++c) {
      for (int r = 0; r < n && !found; ++r) {
        // Read once per cell: a cell already begun runs on to its first survivor or last
        // candidate.
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) break;
        const int index = CellIndex(c, r);
        if (outer->value[index] > 0) continue;
        // Stays true for an empty cell without candidates, since no trial runs to clear it, so
        // such a cell is reported too.
        bool everyFails = true;
        for (int v = 1; v <= n && everyFails; ++v) {
          if ((outer->candidates[index] & HeightBit(v)) == 0) continue;
          everyFails = Fails(c, r, v);
          board_->grid = *outer;
        }
        if (everyFails) {
          cell = CellAt{c, r};
          found = true;
        }
      }
    }
  }
  board_->grid = *start_;
  return found;
}

}  // namespace zig
