#pragma once

#include <cstdint>

#include "solver/auto_solve.h"
#include "solver/solve_board.h"

namespace zig {

// Places a height and sweeps until nothing changes. Leaves STATUS_NO_SOLUTION
// for a contradiction, STATUS_NONE with emptyCount 0 for a full field, and
// STATUS_CANNOT_SOLVE when the sweeps got stuck.
void PlaceAndPropagate(SolveBoard& board, int column, int row, int height);

// The fields that outer trials of the second level left, each kept while its
// inner trials found no cell failing everywhere: the trials are a function
// of the field they start from, so the same outer trial leaving the very
// same field in a later round would find the same, and its inner trials
// need not be made again. Lives for one solve; holds nothing when memory
// for it cannot be had.
class OuterTrialMemo {
 public:
  OuterTrialMemo();
  ~OuterTrialMemo();
  OuterTrialMemo(const OuterTrialMemo&) = delete;
  OuterTrialMemo& operator=(const OuterTrialMemo&) = delete;

  // True when the outer trial of this height in this cell left exactly
  // `field` last time and its inner trials then found no failing cell.
  bool Repeats(int cell, int height, const SolveGrid& field) const;
  // Keeps what the outer trial left; `candidates` (the trial round's number
  // of candidates) sizes the memo on first use.
  void Keep(int cell, int height, const SolveGrid& field, int candidates);

 private:
  std::int16_t slotOf_[kMaxBoard * kCellStride][kMaxBoard];
  SolveGrid* fields_ = nullptr;
  int capacity_ = 0;
  int used_ = 0;
};

// Tries candidates at one, then two levels and rules out the first one whose
// trial ends in a contradiction (status STATUS_NONE); STATUS_CANNOT_SOLVE
// when none could be ruled out. Either way every trial is undone. With a
// memo, the inner trials of an outer trial that repeats itself exactly are
// not made again; the result is the same.
void TryCandidates(SolveBoard& board);
void TryCandidates(SolveBoard& board, OuterTrialMemo& memo);

// The deepest trial level TryCandidates reached since LoadBoard: 0 when it
// never ran, 1 when its trials of one placement were all it tried, 2 when it
// went on to the second level.
int DeepestTrialLevel(const SolveBoard& board);

}  // namespace zig
