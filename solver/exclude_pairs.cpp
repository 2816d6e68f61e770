// SPDX-License-Identifier: MIT
#include <bit>

#include "solver/lanes.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// A line's words as lanes, lane i for position i. On a field of at most eight
// the low block holds the whole line (kWide false): the high block is left at
// zero, which no pair and no height matches, and the compiler drops its work.
template <bool kWide>
LineLanes LoadLine(const SolveGrid& grid, bool isRow, int index) {
  if (kWide) {
    return isRow ? LoadRowLanes(&grid.candidates[CellIndex(0, index)])
                 : LoadColumnLanes(&grid.candidates[CellIndex(index, 0)]);
  }
  if (!isRow) return {LoadLanes(&grid.candidates[CellIndex(index, 0)]), Lanes{}};
  return {LoadRowLowLanes(&grid.candidates[CellIndex(0, index)]), Lanes{}};
}

// Lanes of empty cells with exactly two candidates: the word less its lowest
// bit is one bit, and not kFilled (a tower's word holds kFilled, alone or
// with candidates, and so never passes).
inline LaneTest PairLanes(Lanes words) {
  const Lanes rest = words & (words - 1);
  return ((rest & (rest - 1)) == 0) & (reinterpret_cast<LaneTest>(rest) > 0);
}

// One bit per position (as NonZeroLanes) of the line's two-candidate cells.
inline unsigned PairCells(const LineLanes& line) {
  return FlagBits(ByteFlags(PairLanes(line.low), PairLanes(line.high)));
}

// One bit per position whose word is exactly `word`.
template <bool kWide>
unsigned CellsHolding(const LineLanes& line, std::uint16_t word) {
  const Lanes wanted = Lanes{} + word;
  return FlagBits(ByteFlags(line.low == wanted, kWide ? line.high == wanted : LaneTest{}));
}

// Whether a set of two or more positions has exactly two.
inline bool TwoBits(unsigned cells) {
  const unsigned rest = cells & (cells - 1);
  return (rest & (rest - 1)) == 0;
}

// Applies the heights of one two-candidate word that `cells` (two or more
// positions) hold. With two such cells the rest lose both heights; with more,
// every cell of the line lies outside some pair of them and loses both. The
// line's lanes are as they stood before the pass took anything from it: a
// cell they show holding the heights either still does or gives nothing now.
inline void TakePair(SolveBoard& board, const LineLanes& line, std::uint16_t heights,
                     unsigned cells, int first, int step) {
  unsigned holding = NonZeroLanes(line.low & heights, line.high & heights);
  if (TwoBits(cells)) holding &= ~cells;
  int added = 0;
  for (unsigned rest = holding; rest != 0; rest &= rest - 1) {
    added += ExcludeHeights(board, first + std::countr_zero(rest) * step, heights);
  }
  board.changeCount = static_cast<std::int16_t>(board.changeCount + added);
}

// The line's cells are first + i * step for i in 0..n-1. The pairs are taken
// from the line as it stood before any of them was applied (hence the copy of
// its words: a take can cut a later pair cell, whose word still counts);
// their heights leave the other cells in any order with the same end and the
// same count, and the marks left describe that end. Most lines hold fewer
// than two pair cells and are done after one test. Each two-candidate word is
// looked up once, at its first cell, among the whole line at once.
template <bool kWide, bool kRow>
void ExcludePairsInLine(SolveBoard& board, int index) {
  const SolveGrid& grid = board.grid;
  const LineLanes line = LoadLine<kWide>(grid, kRow, index);
  unsigned pairCells = PairCells(line);
  if ((pairCells & (pairCells - 1)) == 0) return;
  const int first = kRow ? CellIndex(0, index) : CellIndex(index, 0);
  const int step = kRow ? kCellStride : 1;
  std::uint16_t words[2 * kLaneCount];
  StoreLanes(words, line.low);
  if (kWide) StoreLanes(words + kLaneCount, line.high);
  do {
    const std::uint16_t heights = words[std::countr_zero(pairCells)];
    const unsigned same = CellsHolding<kWide>(line, heights);
    pairCells &= ~same;
    if ((same & (same - 1)) != 0) TakePair(board, line, heights, same, first, step);
  } while ((pairCells & (pairCells - 1)) != 0);
}

// Visits the marked lines of one kind (columns, then rows, as the lines come
// in a sweep). A visit takes heights only from cells of its own line, which
// marks that line again and lines of the other kind: the marks of the kind
// being visited can be read once, and a line marked again by its own visit
// waits for the next sweep.
template <bool kWide, bool kRow>
void ExcludePairsInLines(SolveBoard& board) {
  std::uint32_t& pending = board.grid.pending.pairLines;
  const std::uint32_t kindBits = kRow ? ~kColumnBits : kColumnBits;
  const std::uint32_t lines = pending & kindBits;
  pending &= ~lines;
  for (std::uint32_t rest = kRow ? lines >> 16 : lines; rest != 0; rest &= rest - 1) {
    ExcludePairsInLine<kWide, kRow>(board, std::countr_zero(rest));
  }
}

// Kept out of line: about half the sweeps find no line marked, and they
// should not pay for the registers the visits need.
[[gnu::noinline]] void ExcludePairsInMarkedLines(SolveBoard& board) {
  if (board.n <= kLaneCount) {
    ExcludePairsInLines<false, false>(board);
    ExcludePairsInLines<false, true>(board);
  } else {
    ExcludePairsInLines<true, false>(board);
    ExcludePairsInLines<true, true>(board);
  }
}

}  // namespace

// A line without a new two-candidate cell has had its pairs applied already:
// losing candidates only ever removes pair cells there.
void ExcludePairs(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION || board.grid.pending.pairLines == 0) return;
  ExcludePairsInMarkedLines(board);
}

}  // namespace zig
