// SPDX-License-Identifier: MIT
#include "solver/propagator.h"

#include <bit>
#include <cstring>
#include <initializer_list>

#include "solver/placement.h"
#include "solver/solve_board.h"
#include "solver/sweep.h"
#include "solver/trials.h"

namespace zig {

// Keeps a solver board for a search that tries placements and takes them back. Load sets the size
// and clues that the other calls read, so it comes first. Placing or excluding heights changes the
// grid, sweeps draw what follows, and status and changeCount carry the outcome. Save and Restore
// copy that changing part to and from numbered slots.
struct SavedPropagation {
  SolveGrid grid;
  std::int16_t changeCount;
  std::int8_t status;
};

Propagator::Propagator(int savedStates)
    : board_(std::make_unique<SolveBoard>()),
      saved_(std::make_unique<SavedPropagation[]>(savedStates)) {}

Propagator::~Propagator() = default;

void Propagator::Load(const PuzzleState& puzzle) {
  LoadClues(*board_, puzzle);
  PrepareSolve(*board_);
  Sweep();
}

int Propagator::Size() const {
  return board_->n;
}

bool Propagator::Contradicted() const {
  return board_->status == STATUS_NO_SOLUTION;
}

int Propagator::EmptyCount() const {
  return board_->grid.emptyCount;
}

std::uint16_t Propagator::Allowed(int column, int row) const {
  const int cell = CellIndex(column, row);
  const int value = board_->grid.value[cell];
  return value > 0 ? HeightBit(value) : board_->grid.candidates[cell] & board_->allHeights;
}

void Propagator::Read(FieldView& view) const {
  const int n = board_->n;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      view.height[c][r] = board_->grid.value[CellIndex(c, r)];
      view.allowed[c][r] = Allowed(c, r);
    }
  }
}

bool Propagator::TowersHold() const {
  const SolveBoard& board = *board_;
  const int n = board.n;
  const SolveGrid& grid = board.grid;
  for (int i = 0; i < n; ++i) {
    // A height placed twice sets one bit in used but counts twice in placedCount: towers 3, 3 and
    // 5 give 2 bits against 3 towers.
    for (const int line : {ColumnLine(i), RowLine(i)}) {
      if (std::popcount(static_cast<unsigned>(grid.used[line])) != grid.placedCount[line])
        return false;
    }
  }
  for (const auto& sides : board.sides) {
    for (int i = 0; i < n; ++i) {
      const SideRef& side = sides[i];
      // A line with empty cells may still come to meet its clue, so only full lines are judged.
      if (side.clue <= 0 || grid.placedCount[side.line] < n) continue;
      if (TowersSeen(board, side) != side.clue) return false;
    }
  }
  return true;
}

int Propagator::Exclude(int column, int row, std::uint16_t heights) {
  return ExcludeHeights(*board_, CellIndex(column, row), heights & board_->allHeights);
}

void Propagator::Place(int column, int row, int height) {
  PlaceAndPropagate(*board_, column, row, height);
}

void Propagator::Sweep() {
  SolveBoard& board = *board_;
  // Clears an earlier verdict, so that the loop condition judges the sweeps run here.
  board.status = STATUS_NONE;
  do {
    RunSweep(board);
  } while (board.status != STATUS_NO_SOLUTION && board.grid.emptyCount > 0 &&
           board.changeCount != 0);
}

void Propagator::Save(int slot) {
  SavedPropagation& saved = saved_[slot];
  // Size, clues and allHeights are not copied, so a slot fits only the puzzle that was loaded when
  // it was saved.
  std::memcpy(&saved.grid, &board_->grid, sizeof(SolveGrid));
  saved.changeCount = board_->changeCount;
  saved.status = board_->status;
}

void Propagator::Restore(int slot) {
  const SavedPropagation& saved = saved_[slot];
  std::memcpy(&board_->grid, &saved.grid, sizeof(SolveGrid));
  board_->changeCount = saved.changeCount;
  board_->status = saved.status;
}

}  // namespace zig
