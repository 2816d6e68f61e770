// SPDX-License-Identifier: MIT
#pragma once

// The solver's deduction for a search of its own: the composer's exact
// search branches on candidates and lets the solver's sweeps draw what
// follows from each placement. The working form stays inside; the search
// sees cells, heights and candidates.

#include <cstdint>
#include <memory>

#include "core/puzzle_state.h"

namespace zig {

struct SolveBoard;
struct SavedPropagation;

// A cell by cell picture of the field: the tower of each cell (0 where
// empty) and the heights still allowed there (bit v-1 for height v; a
// tower's own height for a filled cell), [column][row].
struct FieldView {
  std::int8_t height[kMaxBoard][kMaxBoard];
  std::uint16_t allowed[kMaxBoard][kMaxBoard];
};

class Propagator {
 public:
  // Room for `savedStates` states kept by Save at once.
  explicit Propagator(int savedStates);
  ~Propagator();
  Propagator(const Propagator&) = delete;
  Propagator& operator=(const Propagator&) = delete;

  // Takes the puzzle's board size (4..12) and clues, wipes the field,
  // applies the start rules and sweeps to a fixed point.
  void Load(const PuzzleState& puzzle);

  int Size() const;
  // True once the sweeps found the field contradicting the clues.
  bool Contradicted() const;
  int EmptyCount() const;
  // The heights still allowed in a cell, as in FieldView.
  std::uint16_t Allowed(int column, int row) const;
  void Read(FieldView& view) const;
  // False when the towers standing already rule out every solution: a line
  // holds a height twice, or a full line breaks a clue. The sweeps judge
  // towers only partly, and contradictory clues can make them place such
  // towers.
  bool TowersHold() const;

  // Takes heights from an empty cell, for the sweeps to follow up; returns
  // how many of them it still had.
  int Exclude(int column, int row, std::uint16_t heights);
  // Places a height in an empty cell and sweeps to a fixed point.
  void Place(int column, int row, int height);
  // Sweeps to a fixed point.
  void Sweep();

  // Keeps the whole state in one of the saved states / brings it back.
  void Save(int slot);
  void Restore(int slot);

 private:
  std::unique_ptr<SolveBoard> board_;
  std::unique_ptr<SavedPropagation[]> saved_;
};

}  // namespace zig
