// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

#include "solver/auto_solve.h"
#include "solver/solve_board.h"
#include "solver/survivor_guesses.h"
#include "solver/trial_engine.h"

namespace zig {

// Places a height and sweeps until nothing changes. Leaves STATUS_NO_SOLUTION
// for a contradiction, STATUS_NONE with emptyCount 0 for a full field, and
// STATUS_CANNOT_SOLVE when the sweeps got stuck.
void PlaceAndPropagate(SolveBoard& board, int column, int row, int height);

// What may end a solve before its next trial: the propagation budget, the
// stop flag, the deadline. The clock is read before the first trial and then
// every few trials only, since a trial takes microseconds and a clock read
// is not free.
class TrialWatch {
 public:
  enum class Halt : std::int8_t { kNone, kBudget, kStop };

  TrialWatch() = default;
  explicit TrialWatch(const TrialOptions& options)
      : budget_(options.propagationBudget),
        stop_(options.stop),
        deadline_(options.deadline),
        watching_(options.stop != nullptr ||
                  options.deadline != std::chrono::steady_clock::time_point::max()) {}

  // kNone while the next trial may begin; once it is not, it stays not.
  Halt Check(const SolveBoard& board) {
    if (halt_ != Halt::kNone) return halt_;
    if (board.propagationCount >= budget_) return halt_ = Halt::kBudget;
    if (!watching_) return Halt::kNone;
    if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return halt_ = Halt::kStop;
    if ((checks_++ & kClockEvery) == 0 && std::chrono::steady_clock::now() >= deadline_)
      return halt_ = Halt::kStop;
    return Halt::kNone;
  }
  Halt Why() const { return halt_; }

 private:
  static constexpr unsigned kClockEvery = 15;
  std::uint32_t budget_ = std::numeric_limits<std::uint32_t>::max();
  const std::atomic<bool>* stop_ = nullptr;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  bool watching_ = false;
  Halt halt_ = Halt::kNone;
  unsigned checks_ = 0;
};

// What the inner trials of the second level found over one outer field.
enum class InnerRound { kSomeCellFails, kNoCellFails, kHalted };

// The inner trials over the field in slot 2 (what an outer trial left):
// whether some empty cell has no candidate whose trial survives. Each trial
// is undone there. With guesses, heights that survived before are tried
// first; without, the plain order (cells column by column, lowest height
// first). A trial is made only while the watch lets it begin.
InnerRound RunInnerTrials(SolveBoard& board, SurvivorGuesses* guesses, TrialWatch& watch);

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
  // `field` last time, or another outer trial left it, and the inner trials
  // from it then found no failing cell (two placements that each bring the
  // other often end in one field).
  bool Repeats(int cell, int height, const SolveGrid& field) const;
  // Keeps what the outer trial left; `candidates` (the trial round's number
  // of candidates) sizes the memo on first use.
  void Keep(int cell, int height, const SolveGrid& field, int candidates);

 private:
  // The kept fields by the hash of their cells, open addressed; an entry
  // whose slot was kept again since is found no longer by the compare.
  struct Entry {
    std::uint32_t hash;
    std::int16_t slot;  // -1: free
  };
  bool HoldsField(const SolveGrid& field) const;
  void Enter(int slot, std::uint32_t hash);

  std::int16_t slotOf_[kMaxBoard * kCellStride][kMaxBoard];
  SolveGrid* fields_ = nullptr;
  Entry* entries_ = nullptr;
  int capacity_ = 0;
  int used_ = 0;
  unsigned entryMask_ = 0;
  unsigned entered_ = 0;
};

// How far one round of trials may go, and what it carries from the rounds
// before (neither the memo nor the guesses change a result: the memo spares
// inner trials whose outcome is known, the guesses only reorder them).
struct TrialRound {
  int levelCap = 2;
  OuterTrialMemo* memo = nullptr;
  SurvivorGuesses* guesses = nullptr;
  TrialWatch* watch = nullptr;
  int deepestLevel = 0;  // the deepest level any round reached
};

enum class RoundEnd { kRuledOut, kNothing, kCapReached, kHalted };

// One round of trials as AutoSolve makes it: tries candidates at one, then
// two levels and rules out the first one whose trial ends in a
// contradiction (status STATUS_NONE); STATUS_CANNOT_SOLVE when none could be
// ruled out. Either way every trial is undone.
void TryCandidates(SolveBoard& board);
// The same round within the given bounds. Ruled out: STATUS_NONE. Nothing
// to rule out at either level: STATUS_CANNOT_SOLVE. Stopped at the cap or
// halted by the watch: the field as the round found it, STATUS_CANNOT_SOLVE.
RoundEnd TryCandidates(SolveBoard& board, TrialRound& round);

// The whole solve on the working form (trial_engine.h): start rules, sweeps,
// trial rounds as the options allow.
SolveReport RunTrialEngine(SolveBoard& board, const TrialOptions& options);

}  // namespace zig
