#pragma once

#include <cstdint>
#include <limits>

#include "solver/auto_solve.h"
#include "solver/solve_board.h"
#include "solver/survivor_guesses.h"

namespace zig {

// Places a height and sweeps until nothing changes. Leaves STATUS_NO_SOLUTION
// for a contradiction, STATUS_NONE with emptyCount 0 for a full field, and
// STATUS_CANNOT_SOLVE when the sweeps got stuck.
void PlaceAndPropagate(SolveBoard& board, int column, int row, int height);

// What the inner trials of the second level found over one outer field.
enum class InnerRound { kSomeCellFails, kNoCellFails, kBudgetSpent };

// The inner trials over the field in slot 2 (what an outer trial left):
// whether some empty cell has no candidate whose trial survives. Each trial
// is undone there. With guesses, heights that survived before are tried
// first; without, the plain order (cells column by column, lowest height
// first). A trial is made only while board.propagationCount is below
// `budget`.
InnerRound RunInnerTrials(SolveBoard& board, SurvivorGuesses* guesses,
                          std::uint32_t budget = std::numeric_limits<std::uint32_t>::max());

// The last candidate of a field in trial order, as the cell and height;
// height 0 when the field has none. Its outer trial at the second level is
// the last of a round that rules nothing out, so what that trial leaves
// outlives the round.
struct LastCandidate {
  int cell = -1;
  int height = 0;

  LastCandidate(const SolveGrid& field, int n);

  bool Is(int column, int row, int h) const {
    return CellIndex(column, row) == cell && h == height;
  }
};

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

// What a solve's trial rounds carry from one round to the next. Neither part
// changes a result: the memo spares inner trials whose outcome is known, the
// guesses only reorder them.
struct TrialRecall {
  OuterTrialMemo repeats;
  SurvivorGuesses guesses;
};

// Tries candidates at one, then two levels and rules out the first one whose
// trial ends in a contradiction (status STATUS_NONE); STATUS_CANNOT_SOLVE
// when none could be ruled out. Either way every trial is undone. With a
// recall, the inner trials of an outer trial that repeats itself exactly are
// not made again, and the heights that survived before are tried first; the
// result is the same.
void TryCandidates(SolveBoard& board);
void TryCandidates(SolveBoard& board, TrialRecall& recall);

// The deepest trial level TryCandidates reached since LoadBoard: 0 when it
// never ran, 1 when its trials of one placement were all it tried, 2 when it
// went on to the second level.
int DeepestTrialLevel(const SolveBoard& board);

}  // namespace zig
