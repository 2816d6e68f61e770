// SPDX-License-Identifier: MIT
#include <initializer_list>

#include "solver/reference/side_access.h"

namespace zig::reference {

namespace {

// Runs one sweep of deductions: passes place forced heights, strike heights that a pair or a clue
// rules out, and finally test the standing towers against the clues. They work together only
// through PuzzleState, where the excluded flags hand candidates from pass to pass and a status of
// no solution makes the following passes return at once. A pass that strikes a cell's last height
// does not report it itself; FillSingleCandidates meets that cell in the next sweep.
bool Contradicted(const PuzzleState& puzzle) {
  return puzzle.status == STATUS_NO_SOLUTION;
}

}  // namespace

// Zeroing changeCount first lets the caller read it as the result of this sweep alone. The order
// of the passes is part of that result: PlaceValue sets the count to 1, while other passes add to
// it.
void RunSweep(PuzzleState& puzzle) {
  puzzle.changeCount = 0;
  FillSingleCandidates(puzzle);
  FillSinglePositions(puzzle);
  ExcludePairs(puzzle);
  ApplyStaircases(puzzle);
  ApplyClueTwo(puzzle);
  ApplyHiddenTallest(puzzle);
  CheckClues(puzzle);
}

void FillSingleCandidates(PuzzleState& puzzle) {
  if (Contradicted(puzzle)) return;
  const int n = puzzle.boardSize;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const CellRecord& cell = puzzle.cells[c][r];
      if (!IsEmpty(cell)) continue;
      int count = 0;
      int last = 0;
      for (int v = 1; v <= n; ++v) {
        if (cell.excluded(v) == 0) {
          ++count;
          last = v;
        }
      }
      if (count == 1) {
        // The placement strikes the height from the row and column at once, so cells visited later
        // in this pass already see it.
        PlaceValue(puzzle, c, r, last);
      } else if (count == 0) {
        puzzle.status = STATUS_NO_SOLUTION;
        return;
      }
    }
  }
}

void FillSinglePositions(PuzzleState& puzzle) {
  if (Contradicted(puzzle)) return;
  const int n = puzzle.boardSize;
  for (int v = 1; v <= n; ++v) {
    for (int c = 0; c < n; ++c) {
      int count = 0;
      int found = 0;
      for (int r = 0; r < n; ++r) {
        // Filled cells need no test of their own, because PlaceValue sets all their flags. For the
        // same reason a count of 0 is no contradiction here: it is normal for a height that
        // already stands in the line.
        if (puzzle.cells[c][r].excluded(v) == 0) {
          ++count;
          found = r;
        }
      }
      if (count == 1) PlaceValue(puzzle, c, found, v);
    }
    for (int r = 0; r < n; ++r) {
      int count = 0;
      int found = 0;
      for (int c = 0; c < n; ++c) {
        if (puzzle.cells[c][r].excluded(v) == 0) {
          ++count;
          found = c;
        }
      }
      if (count == 1) PlaceValue(puzzle, found, r, v);
    }
  }
}

namespace {

struct PairEntry {
  int index;
  int lower;
  int higher;
};

// Two empty cells that share the same two candidates use up both heights between them, so the rest
// of the line loses them. With {2,5} in two cells, no other cell of the line can hold 2 or 5.
void ExcludePairsInLine(PuzzleState& puzzle, bool isColumn, int line) {
  const int n = puzzle.boardSize;
  auto cell = [&](int index) -> CellRecord& {
    return isColumn ? puzzle.cells[line][index] : puzzle.cells[index][line];
  };
  // The pairs are collected before anything is struck, so a cell cut down to two candidates below
  // forms a pair only in a later call.
  PairEntry list[kMaxBoard];
  int length = 0;
  for (int index = 0; index < n; ++index) {
    const CellRecord& candidate = cell(index);
    if (!IsEmpty(candidate)) continue;
    int count = 0;
    int lower = 0;
    int higher = 0;
    for (int v = 1; v <= n; ++v) {
      if (candidate.excluded(v) == 0) {
        ++count;
        if (count == 1) lower = v;
        higher = v;
      }
    }
    if (count == 2) list[length++] = {index, lower, higher};
  }
  for (int i = 0; i + 1 < length; ++i) {
    for (int j = i + 1; j < length; ++j) {
      if (list[i].lower != list[j].lower || list[i].higher != list[j].higher) continue;
      for (int other = 0; other < n; ++other) {
        if (other == list[i].index || other == list[j].index) continue;
        if (Exclude(cell(other), list[i].higher)) puzzle.changeCount++;
        if (Exclude(cell(other), list[i].lower)) puzzle.changeCount++;
      }
    }
  }
}

}  // namespace

void ExcludePairs(PuzzleState& puzzle) {
  if (Contradicted(puzzle)) return;
  const int n = puzzle.boardSize;
  for (int c = 0; c < n; ++c) ExcludePairsInLine(puzzle, true, c);
  for (int r = 0; r < n; ++r) ExcludePairsInLine(puzzle, false, r);
}

namespace {

void ApplyStaircaseOnSide(PuzzleState& puzzle, Side side, int line) {
  const int n = puzzle.boardSize;
  const LineRecord& record = SideRecord(puzzle, side, line);
  const int k = record.clue;
  if (k <= 0 || record.placedCount >= n) return;
  bool metEmpty = false;
  for (int p = 1; p <= n; ++p) {
    const CellRecord& cell = CellAt(puzzle, side, line, p);
    if (IsEmpty(cell)) {
      metEmpty = true;
      continue;
    }
    // Up to position p at most p towers are seen, and behind a tower of height h at most n - h
    // more. If the clue equals that sum, every tower up to p must be seen, so they rise step by
    // step. Example with n = 6: clue 4 and height 5 at position 3 give 4 + 5 = 6 + 3.
    if (metEmpty && k + cell.value == n + p) WalkStaircase(puzzle, side, line, p);
  }
}

}  // namespace

void ApplyStaircases(PuzzleState& puzzle) {
  if (Contradicted(puzzle)) return;
  const int n = puzzle.boardSize;
  for (int c = 0; c < n; ++c) {
    ApplyStaircaseOnSide(puzzle, kTop, c);
    ApplyStaircaseOnSide(puzzle, kBottom, c);
  }
  for (int r = 0; r < n; ++r) {
    ApplyStaircaseOnSide(puzzle, kLeft, r);
    ApplyStaircaseOnSide(puzzle, kRight, r);
  }
}

// Expects the heights from the clue up to position to rise strictly, which the caller has
// established. One walk caps the empty cells from above, the other lifts them from below.
void WalkStaircase(PuzzleState& puzzle, Side side, int line, int position) {
  const int n = puzzle.boardSize;
  int added = 0;

  int ref = CellAt(puzzle, side, line, position).value;
  for (int q = position - 1; q >= 1; --q) {
    CellRecord& cell = CellAt(puzzle, side, line, q);
    if (!IsEmpty(cell)) {
      ref = cell.value;
      continue;
    }
    // Here ref is the lowest height the cell may not have. From a tower of 5, the cell before it
    // loses 5 and up, and the next one 4 and up.
    const int newly = ExcludeRange(cell, n, ref, n);
    added += newly;
    ref = ref - 1;
    // Only a cell that lost nothing tightens the limit to its own highest candidate; after a fresh
    // strike the plain step of one is used.
    if (newly == 0) {
      for (int v = ref; v >= 1; --v) {
        if (v <= n && cell.excluded(v) == 0) {
          ref = v;
          break;
        }
      }
    }
  }

  ref = 0;
  for (int q = 1; q <= position - 1; ++q) {
    CellRecord& cell = CellAt(puzzle, side, line, q);
    if (!IsEmpty(cell)) {
      ref = cell.value;
      continue;
    }
    // Now ref is the highest height ruled out from below. If the first cell has 2 and 3 left, ref
    // becomes 2 and the second cell loses 1 and 2.
    const int newly = ExcludeRange(cell, n, 1, ref);
    added += newly;
    ref = ref + 1;
    if (newly == 0) {
      for (int v = ref < 1 ? 1 : ref; v <= n - 1; ++v) {
        if (cell.excluded(v) == 0) {
          ref = v;
          break;
        }
      }
    }
  }

  puzzle.changeCount = static_cast<std::int16_t>(puzzle.changeCount + added);
}

void ApplyClueTwo(PuzzleState& puzzle) {
  if (Contradicted(puzzle)) return;
  const int n = puzzle.boardSize;
  for (int i = 0; i < n; ++i) {
    for (Side side : {kTop, kBottom, kLeft, kRight}) {
      const LineRecord& record = SideRecord(puzzle, side, i);
      if (record.clue == 2 && record.placedCount < n) {
        ApplyClueTwoAt(puzzle, side, i, record.used(n) != 0);
      }
    }
  }
}

// With clue 2 only the first tower and the tallest, n, are seen, so whatever stands between them
// must be lower than the first. The cases differ in which of these two is already placed.
void ApplyClueTwoAt(PuzzleState& puzzle, Side side, int line, bool tallestPlaced) {
  const int n = puzzle.boardSize;
  CellRecord& first = CellAt(puzzle, side, line, 1);
  const int h = first.value;
  auto addChanges = [&](int added) {
    puzzle.changeCount = static_cast<std::int16_t>(puzzle.changeCount + added);
  };

  if (!IsEmpty(first)) {
    if (h == n) {
      puzzle.status = STATUS_NO_SOLUTION;
      return;
    }
    if (tallestPlaced) {
      if (CellAt(puzzle, side, line, 2).value == n) return;
      for (int p = 2; p <= n; ++p) {
        CellRecord& cell = CellAt(puzzle, side, line, p);
        if (cell.value == n) break;
        // Anything taller than the first tower in front of n would be a third visible tower.
        if (IsEmpty(cell)) addChanges(ExcludeRange(cell, n, h, n));
      }
      return;
    }
    bool tallerMet = false;
    for (int p = 2; p <= n - 1; ++p) {
      CellRecord& cell = CellAt(puzzle, side, line, p);
      if (!tallerMet) {
        if (!IsEmpty(cell) && cell.value > h) tallerMet = true;
        continue;
      }
      // A tower taller than h but below n has been passed, so n behind it would be the third one
      // seen.
      if (Exclude(cell, n)) addChanges(1);
    }
    return;
  }

  if (tallestPlaced) {
    int count = 0;
    int top = 0;
    for (int p = 2; p <= n; ++p) {
      const CellRecord& cell = CellAt(puzzle, side, line, p);
      if (cell.value == n) break;
      ++count;
      const Coords at = CoordsAt(n, side, line, p);
      // An empty cell counts with the least height it can still take, since the first tower must
      // exceed even that.
      const int height = IsEmpty(cell) ? SmallestCandidate(puzzle, at.column, at.row) : cell.value;
      if (height > top) top = height;
    }
    // The first tower must top count different heights and the highest of these minimums. With a
    // tower of 1 and an empty cell of at least 3 before n, count is 2 and top is 3, so the first
    // cell loses 1 to 3.
    const int bound = count > top ? count : top;
    addChanges(ExcludeRange(first, n, 1, bound));
    return;
  }

  int largest = 0;
  bool filledMet = false;
  for (int p = 2; p <= n - 1; ++p) {
    const CellRecord& cell = CellAt(puzzle, side, line, p);
    if (IsEmpty(cell)) break;
    filledMet = true;
    if (cell.value > largest) largest = cell.value;
  }
  // The tallest is still to come, so a first tower lower than this run would leave three in view.
  if (filledMet) addChanges(ExcludeRange(first, n, 1, largest));
}

int SmallestCandidate(PuzzleState& puzzle, int column, int row) {
  const int n = puzzle.boardSize;
  const CellRecord& cell = puzzle.cells[column][row];
  for (int v = 1; v <= n; ++v) {
    if (cell.excluded(v) == 0) return v;
  }
  // The 0 returned here raises no maximum in the caller; the contradiction travels through status.
  puzzle.status = STATUS_NO_SOLUTION;
  return 0;
}

namespace {

void ApplyHiddenTallestOnSide(PuzzleState& puzzle, Side side, int line) {
  const int n = puzzle.boardSize;
  const LineRecord& record = SideRecord(puzzle, side, line);
  const int k = record.clue;
  if (k <= 2 || record.used(n) == 0 || record.used(n - 1) == 0) return;
  // Finds the bottom of the unbroken run of placed heights below n. The run must have no gap,
  // because a missing height could still stand in front.
  int lowest = n - 1;
  while (lowest - 1 >= 2 && record.used(lowest - 1) != 0) --lowest;
  int hidden = 0;
  for (int p = n; p >= 1; --p) {
    const int value = CellAt(puzzle, side, line, p).value;
    if (value == n) break;
    if (value >= lowest) ++hidden;
  }
  if (hidden == 0) return;
  for (int p = 1; p <= k - 1 && p <= n; ++p) {
    CellRecord& cell = CellAt(puzzle, side, line, p);
    // Towers of the run behind n are unseen and cannot serve the rise, so each lowers the usual
    // limit n - k + p by one. With n = 6, clue 3 and 5 behind 6, position 1 keeps at most 3 and
    // position 2 at most 4.
    if (ExcludeRange(cell, n, n - k + p - hidden + 1, n) > 0) puzzle.changeCount = 1;
  }
}

}  // namespace

void ApplyHiddenTallest(PuzzleState& puzzle) {
  if (Contradicted(puzzle)) return;
  const int n = puzzle.boardSize;
  for (int c = 0; c < n; ++c) {
    ApplyHiddenTallestOnSide(puzzle, kTop, c);
    ApplyHiddenTallestOnSide(puzzle, kBottom, c);
  }
  for (int r = 0; r < n; ++r) {
    ApplyHiddenTallestOnSide(puzzle, kLeft, r);
    ApplyHiddenTallestOnSide(puzzle, kRight, r);
  }
}

void CheckClues(PuzzleState& puzzle) {
  if (Contradicted(puzzle)) return;
  const int n = puzzle.boardSize;
  for (int i = 0; i < n; ++i) {
    for (Side side : {kTop, kBottom, kLeft, kRight}) {
      const int k = SideRecord(puzzle, side, i).clue;
      if (k <= 0) continue;
      CheckVisibleCount(puzzle, side, i, k);
      CheckHeightBounds(puzzle, side, i, k);
    }
  }
}

void CheckVisibleCount(PuzzleState& puzzle, Side side, int line, int clue) {
  const int n = puzzle.boardSize;
  const CellRecord& first = CellAt(puzzle, side, line, 1);
  if (clue == 1 || IsEmpty(first)) return;
  int count = 1;
  int tallest = first.value;
  for (int p = 1;; ++p) {
    const int value = CellAt(puzzle, side, line, p).value;
    if (value == n) {
      ++count;
      break;
    }
    if (value > tallest) {
      tallest = value;
      ++count;
    }
    // An empty cell before n leaves the count open, so no verdict is given. Once n is reached the
    // count is final, whatever is still empty behind it.
    if (p + 1 > n || IsEmpty(CellAt(puzzle, side, line, p + 1))) return;
  }
  if (count != clue) puzzle.status = STATUS_NO_SOLUTION;
}

void CheckHeightBounds(PuzzleState& puzzle, Side side, int line, int clue) {
  const int n = puzzle.boardSize;
  for (int p = 1; p <= clue - 1 && p <= n; ++p) {
    const CellRecord& cell = CellAt(puzzle, side, line, p);
    const int height = IsEmpty(cell) ? 0 : cell.value;
    // At most p towers are seen up to position p, so clue - p taller ones must follow. With n = 6
    // and clue 4, the first tower can be at most 3.
    if (height > n - clue + p) {
      puzzle.status = STATUS_NO_SOLUTION;
      return;
    }
  }
}

}  // namespace zig::reference
