// SPDX-License-Identifier: MIT
#include "solver/trials.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <new>

#include "solver/known_solution.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

void PlaceAndPropagate(SolveBoard& board, int column, int row, int height) {
  ++board.propagationCount;
  PlaceValueApart(board, column, row, height);
  board.status = STATUS_NONE;
  do {
    RunSweep(board);
    if (board.status == STATUS_NO_SOLUTION || board.grid.emptyCount == 0) return;
  } while (board.changeCount != 0);
  board.status = STATUS_CANNOT_SOLVE;
}

namespace {

// Calls trial(column, row, height) for every candidate of every empty cell of
// the field, column by column, row by row, lowest height first, until a
// trial returns true; tells whether one did.
template <class Trial>
bool TryEachCandidate(const SolveGrid& field, int n, Trial trial) {
  for (int column = 0; column < n; ++column) {
    for (int row = 0; row < n; ++row) {
      const int cell = CellIndex(column, row);
      if (field.value[cell] > 0) continue;
      for (unsigned rest = field.candidates[cell]; rest != 0; rest &= rest - 1) {
        if (trial(column, row, std::countr_zero(rest) + 1)) return true;
      }
    }
  }
  return false;
}

// The inner trials restore slot 2 after each trial, by far the most copied
// record of a solve: it copies only what a trial can have changed. Heights,
// columns and rows past kSize are padding that no trial writes. Without
// clues the staircase starts, the hidden-tallest records and the clue-two
// watch never change either: no cell starts a walk, and passes 4 to 6 work
// on lines with clues alone.
template <int kSize, bool kClues>
void CopyInnerField(SolveGrid& to, const SolveGrid& from) {
  // A member added to the record, or moved, must find its place below.
  auto follows = [](std::size_t before, std::size_t size, std::size_t next) {
    return before + size == next;
  };
  static_assert(
      offsetof(SolveGrid, candidates) == 0 &&
          follows(offsetof(SolveGrid, candidates), sizeof(SolveGrid::candidates),
                  offsetof(SolveGrid, spares)) &&
          follows(offsetof(SolveGrid, spares), sizeof(SolveGrid::spares),
                  offsetof(SolveGrid, pending)) &&
          follows(offsetof(SolveGrid, pending), sizeof(SolveGrid::pending),
                  offsetof(SolveGrid, staircaseStarts)) &&
          follows(offsetof(SolveGrid, staircaseStarts), sizeof(SolveGrid::staircaseStarts),
                  offsetof(SolveGrid, towerIndexes)) &&
          follows(offsetof(SolveGrid, towerIndexes), sizeof(SolveGrid::towerIndexes),
                  offsetof(SolveGrid, staircaseStartIndexes)) &&
          follows(offsetof(SolveGrid, staircaseStartIndexes),
                  sizeof(SolveGrid::staircaseStartIndexes), offsetof(SolveGrid, hiddenApplied)) &&
          follows(offsetof(SolveGrid, hiddenApplied), sizeof(SolveGrid::hiddenApplied),
                  offsetof(SolveGrid, clueTwoWatching)) &&
          follows(offsetof(SolveGrid, clueTwoWatching), sizeof(SolveGrid::clueTwoWatching),
                  offsetof(SolveGrid, value)) &&
          follows(offsetof(SolveGrid, value), sizeof(SolveGrid::value),
                  offsetof(SolveGrid, used)) &&
          follows(offsetof(SolveGrid, used), sizeof(SolveGrid::used),
                  offsetof(SolveGrid, placedCount)) &&
          follows(offsetof(SolveGrid, placedCount), sizeof(SolveGrid::placedCount),
                  offsetof(SolveGrid, emptyCount)) &&
          sizeof(SolveGrid) - offsetof(SolveGrid, emptyCount) <
              sizeof(SolveGrid::emptyCount) + alignof(SolveGrid),
      "the copy walks the record member by member");
  auto copy = [&](std::size_t begin, std::size_t end) {
    std::memcpy(reinterpret_cast<char*>(&to) + begin, reinterpret_cast<const char*>(&from) + begin,
                end - begin);
  };
  // One line of kCellStride entries per column.
  static_assert(sizeof(SolveGrid::candidates) == kMaxBoard * kCellStride * 2 &&
                sizeof(SolveGrid::value) == kMaxBoard * kCellStride);
  constexpr std::size_t kLines = kSize * kCellStride;
  copy(offsetof(SolveGrid, candidates), offsetof(SolveGrid, candidates) + kLines * 2);
  // The counts of pass 2 of the heights up to kSize, in either of their
  // layouts (see SolveGrid::spares): one block of lanes per height up to
  // eight, or twelve bytes per height of columns and then of rows.
  constexpr std::size_t kSpares = offsetof(SolveGrid, spares);
  constexpr std::size_t kSmallSpares =
      static_cast<std::size_t>(RowSparesOffset(true, std::min(kSize, kSmallSparesSize)));
  constexpr std::size_t kWideColumns =
      kSize > kSmallSparesSize ? static_cast<std::size_t>(ColumnSparesOffset(false, kSize)) : 0;
  constexpr std::size_t kWideRows = static_cast<std::size_t>(RowSparesOffset(false, 0));
  copy(kSpares, kSpares + std::max(kSmallSpares, kWideColumns));
  if (kWideColumns != 0) copy(kSpares + kWideRows, kSpares + kWideRows + kWideColumns);
  if (kClues) {
    copy(offsetof(SolveGrid, pending), offsetof(SolveGrid, value));
  } else {
    copy(offsetof(SolveGrid, pending), offsetof(SolveGrid, staircaseStarts));
    copy(offsetof(SolveGrid, towerIndexes),
         offsetof(SolveGrid, towerIndexes) + sizeof(SolveGrid::towerIndexes));
  }
  copy(offsetof(SolveGrid, value), offsetof(SolveGrid, value) + kLines);
  copy(offsetof(SolveGrid, used), offsetof(SolveGrid, emptyCount) + sizeof(SolveGrid::emptyCount));
}

void RestoreInnerField(SolveBoard& board) {
  SolveGrid& grid = board.grid;
  const SolveGrid& saved = board.slots[1];
  if (board.clueLines != 0) {
    if (board.n <= 7) return CopyInnerField<7, true>(grid, saved);
    if (board.n <= 9) return CopyInnerField<9, true>(grid, saved);
    return CopyInnerField<kMaxBoard, true>(grid, saved);
  }
  if (board.n <= 7) return CopyInnerField<7, false>(grid, saved);
  if (board.n <= 9) return CopyInnerField<9, false>(grid, saved);
  CopyInnerField<kMaxBoard, false>(grid, saved);
}

void RuleOut(SolveBoard& board, int column, int row, int height) {
  RestoreSlot(board, 1);
  board.status = STATUS_NONE;
  ExcludeCandidate(board, column, row, height);
}

// kSomeCellFails when every candidate of the cell (or its lack of any) leads
// to a contradiction, kNoCellFails once one survives; each trial starts from
// slot 2 and is undone there. With guesses, a height likely to survive is
// tried first; the answer is the same. A trial is made only while the watch
// lets it begin.
InnerRound EveryCandidateFails(SolveBoard& board, int column, int row, SurvivorGuesses* guesses,
                               TrialWatch& watch) {
  const int cell = CellIndex(column, row);
  const std::uint16_t candidates = board.grid.candidates[cell];
  const int guess = guesses != nullptr ? guesses->FirstHeight(cell, candidates) : 0;
  auto survives = [&](int height) {
    PlaceAndPropagate(board, column, row, height);
    const bool survived = board.status != STATUS_NO_SOLUTION;
    if (survived && guesses != nullptr)
      guesses->NoteSurvivor(board.slots[1], board.grid, board.n, cell, height);
    RestoreInnerField(board);
    return survived;
  };
  const std::uint16_t guessBit = guess > 0 ? HeightBit(guess) : 0;
  for (unsigned rest = candidates; rest != 0;) {
    if (watch.Check(board) != TrialWatch::Halt::kNone) return InnerRound::kHalted;
    const unsigned next = guessBit != 0 && (rest & guessBit) != 0 ? guessBit : rest & -rest;
    rest &= ~next;
    if (survives(std::countr_zero(next) + 1)) return InnerRound::kNoCellFails;
  }
  return InnerRound::kSomeCellFails;
}

}  // namespace

// The order is free with guesses: the round asks only whether such a cell
// exists (not which), and every inner trial is undone.
InnerRound RunInnerTrials(SolveBoard& board, SurvivorGuesses* guesses, TrialWatch& watch) {
  const int n = board.n;
  const SolveGrid& inner = board.slots[1];
  if (guesses != nullptr) guesses->StartOuterField();
  for (int column = 0; column < n; ++column) {
    for (int row = 0; row < n; ++row) {
      if (inner.value[CellIndex(column, row)] > 0) continue;
      const InnerRound cell = EveryCandidateFails(board, column, row, guesses, watch);
      if (cell != InnerRound::kNoCellFails) return cell;
    }
  }
  return InnerRound::kNoCellFails;
}

LastCandidate::LastCandidate(const SolveGrid& field, int n) {
  for (int column = n - 1; column >= 0 && height == 0; --column) {
    for (int row = n - 1; row >= 0; --row) {
      const int at = CellIndex(column, row);
      if (field.value[at] > 0 || field.candidates[at] == 0) continue;
      cell = at;
      height = std::bit_width(static_cast<unsigned>(field.candidates[at]));
      break;
    }
  }
}

namespace {

// Trials that a known solution proves.
//
// Every rule of the start and of the passes is sound: it takes from a cell
// only heights that no solution of the clues has there, and reports a
// contradiction only where no solution fits. So from a field that still
// allows a solution S (each tower is S's, each empty cell keeps S's height),
// placing S's height in an empty cell and sweeping keeps a field that allows
// S, and never ends in a contradiction. Every field a solve reaches between
// trials allows S: the start rules and the passes take nothing of S, and a
// trial rules out a height only after it contradicted, which S's height
// cannot. Hence, for the cell (x, y) and S's height v there:
//  - level one: the trial of v ends stuck or full; it rules out nothing.
//  - level two: the outer trial of v leaves a field that allows S, in which
//    each inner cell's trial of its own S height survives; no cell fails
//    everywhere, and the outer trial rules out nothing either.
// Skipping such a trial changes nothing of the field, since every trial is
// undone. Two things outlive a trial: slot 2 holds the field of the last
// outer trial of level two, and changeCount, which a solve ending with
// STATUS_CANNOT_SOLVE passes on, is the one the last trial left. So the last
// outer trial of level two is always made in full, and the result, slots
// included, is byte for byte that of a solve without the solution. Before
// each round the field is checked to allow S (FieldAllowsSolution), so a
// pass that broke the rule above would only cost the skipping, not the
// result.
class ProvenTrials {
 public:
  ProvenTrials(const SolveBoard& board, const SolveGrid& saved)
      : bits_(board.knowsSolution && FieldAllowsSolution(board) ? board.solutionBits : nullptr),
        last_(saved, board.n) {}

  bool AtLevelOne(int column, int row, int height) const {
    return bits_ != nullptr && bits_[CellIndex(column, row)] == HeightBit(height);
  }

  bool AtLevelTwo(int column, int row, int height) const {
    return AtLevelOne(column, row, height) && !last_.Is(column, row, height);
  }

 private:
  const std::uint16_t* bits_;
  LastCandidate last_;
};

}  // namespace

OuterTrialMemo::OuterTrialMemo() {
  for (auto& heights : slotOf_) {
    for (std::int16_t& slot : heights) slot = -1;
  }
}

OuterTrialMemo::~OuterTrialMemo() {
  delete[] fields_;
  delete[] entries_;
}

namespace {

// The hash of a field's towers: outer trials that leave the same towers
// mostly leave the same field, and a compare that finds a difference ends
// there.
std::uint32_t FieldHash(const SolveGrid& field) {
  static_assert(sizeof(SolveGrid::value) % sizeof(std::uint64_t) == 0);
  std::uint64_t hash = 0;
  for (std::size_t at = 0; at < sizeof field.value; at += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, reinterpret_cast<const char*>(field.value) + at, sizeof word);
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
  }
  return static_cast<std::uint32_t>(hash >> 32);
}

}  // namespace

bool OuterTrialMemo::HoldsField(const SolveGrid& field) const {
  if (entries_ == nullptr) return false;
  const std::uint32_t hash = FieldHash(field);
  for (unsigned at = hash & entryMask_;; at = (at + 1) & entryMask_) {
    const Entry& entry = entries_[at];
    if (entry.slot < 0) return false;
    if (entry.hash == hash && std::memcmp(&fields_[entry.slot], &field, sizeof(SolveGrid)) == 0) {
      return true;
    }
  }
}

void OuterTrialMemo::Enter(int slot, std::uint32_t hash) {
  // Half full at most, so that a search meets a free entry soon; full of
  // entries whose slots moved on, the table is made anew from the slots.
  if (2 * (entered_ + 1) > entryMask_ + 1) {
    for (unsigned at = 0; at <= entryMask_; ++at) entries_[at].slot = -1;
    entered_ = 0;
    for (int kept = 0; kept < used_; ++kept) {
      if (kept != slot) Enter(kept, FieldHash(fields_[kept]));
    }
  }
  unsigned at = hash & entryMask_;
  while (entries_[at].slot >= 0) at = (at + 1) & entryMask_;
  entries_[at] = Entry{hash, static_cast<std::int16_t>(slot)};
  ++entered_;
}

bool OuterTrialMemo::Repeats(int cell, int height, const SolveGrid& field) const {
  const int slot = slotOf_[cell][height - 1];
  if (slot >= 0 && std::memcmp(&fields_[slot], &field, sizeof(SolveGrid)) == 0) return true;
  return HoldsField(field);
}

void OuterTrialMemo::Keep(int cell, int height, const SolveGrid& field, int candidates) {
  if (fields_ == nullptr && capacity_ == 0) {
    // The first round of the second level has the most candidates of all:
    // later fields only lose some. A solve without the memory goes on
    // without the memo.
    fields_ = new (std::nothrow) SolveGrid[candidates];
    capacity_ = fields_ != nullptr ? candidates : -1;
    if (fields_ != nullptr) {
      unsigned size = 16;
      while (size < 4u * static_cast<unsigned>(candidates)) size *= 2;
      entries_ = new (std::nothrow) Entry[size];
      if (entries_ != nullptr) {
        entryMask_ = size - 1;
        for (unsigned at = 0; at < size; ++at) entries_[at].slot = -1;
      }
    }
  }
  std::int16_t& slot = slotOf_[cell][height - 1];
  if (slot < 0) {
    if (used_ >= capacity_) return;
    slot = static_cast<std::int16_t>(used_++);
  }
  std::memcpy(&fields_[slot], &field, sizeof(SolveGrid));
  if (entries_ != nullptr) Enter(slot, FieldHash(field));
}

namespace {

// A round given up leaves the field it began from, as a round that finds
// nothing does.
RoundEnd Unfinished(SolveBoard& board, RoundEnd end) {
  RestoreSlot(board, 1);
  board.status = STATUS_CANNOT_SOLVE;
  return end;
}

int CandidateCount(const SolveGrid& field, int n) {
  int count = 0;
  for (int column = 0; column < n; ++column) {
    for (int row = 0; row < n; ++row) {
      const int cell = CellIndex(column, row);
      if (field.value[cell] <= 0)
        count += std::popcount(static_cast<unsigned>(field.candidates[cell]));
    }
  }
  return count;
}

}  // namespace

void TryCandidates(SolveBoard& board) {
  OuterTrialMemo memo;
  SurvivorGuesses guesses;
  TrialWatch watch;
  TrialRound round{2, &memo, &guesses, &watch};
  TryCandidates(board, round);
}

RoundEnd TryCandidates(SolveBoard& board, TrialRound& round) {
  const int n = board.n;
  TrialWatch& watch = *round.watch;
  OuterTrialMemo* memo = round.memo;
  SaveSlot(board, 1);
  if (round.deepestLevel < 1) round.deepestLevel = 1;
  // Every trial is undone, so the candidates read from the saved field stay
  // valid for both levels.
  const SolveGrid& saved = board.slots[0];
  const ProvenTrials proven(board, saved);
  bool halted = false;
  auto halts = [&] {
    halted = watch.Check(board) != TrialWatch::Halt::kNone;
    return halted;
  };

  const bool ruledOutAlone = TryEachCandidate(saved, n, [&](int column, int row, int height) {
    if (halts()) return true;
    if (proven.AtLevelOne(column, row, height)) {
      ++board.provenTrials;
      return false;
    }
    PlaceAndPropagate(board, column, row, height);
    if (board.status == STATUS_NO_SOLUTION) {
      RuleOut(board, column, row, height);
      return true;
    }
    RestoreSlot(board, 1);
    return false;
  });
  if (halted) return Unfinished(board, RoundEnd::kHalted);
  if (ruledOutAlone) return RoundEnd::kRuledOut;
  if (round.levelCap < 2) return Unfinished(board, RoundEnd::kCapReached);
  round.deepestLevel = 2;

  const LastCandidate last(saved, n);
  int candidates = 0;
  const bool ruledOutWithAnother = TryEachCandidate(saved, n, [&](int column, int row, int height) {
    if (halts()) return true;
    if (proven.AtLevelTwo(column, row, height)) {
      ++board.provenTrials;
      return false;
    }
    PlaceAndPropagate(board, column, row, height);
    SaveSlot(board, 2);
    // The last outer trial is always made in full and in the plain order:
    // what its last inner trial leaves in changeCount outlives the round.
    const int cell = CellIndex(column, row);
    const bool isLast = last.Is(column, row, height);
    const bool repeats = memo != nullptr && !isLast && memo->Repeats(cell, height, board.slots[1]);
    if (repeats) {
      ++board.repeatedTrials;
      RestoreSlot(board, 1);
      return false;
    }
    const InnerRound inner = RunInnerTrials(board, isLast ? nullptr : round.guesses, watch);
    if (inner == InnerRound::kSomeCellFails) {
      RuleOut(board, column, row, height);
      return true;
    }
    RestoreSlot(board, 1);
    if (inner == InnerRound::kHalted) {
      halted = true;
      return true;
    }
    if (memo != nullptr) {
      if (candidates == 0) candidates = CandidateCount(saved, n);
      memo->Keep(cell, height, board.slots[1], candidates);
    }
    return false;
  });
  if (halted) return Unfinished(board, RoundEnd::kHalted);
  if (ruledOutWithAnother) return RoundEnd::kRuledOut;
  board.status = STATUS_CANNOT_SOLVE;
  return RoundEnd::kNothing;
}

}  // namespace zig
