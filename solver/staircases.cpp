// SPDX-License-Identifier: MIT
#include <bit>
#include <cstring>
#include <utility>

#include "solver/lanes.h"
#include "solver/line_order.h"
#include "solver/placement.h"
#include "solver/sweep.h"

namespace zig {

namespace {

// The empty cells of a line, as bits of their index along it, in which a
// walk would take nothing: for walks toward the clue at index 0 (top, left)
// and toward the clue at index N - 1 (bottom, right).
struct QuietCells {
  unsigned towardLow;
  unsigned towardHigh;
};

LaneTest LoadLaneTest(const std::int16_t* words) {
  LaneTest lanes;
  std::memcpy(&lanes, words, sizeof lanes);
  return lanes;
}

void StoreLaneTest(std::int16_t* words, LaneTest lanes) {
  std::memcpy(words, &lanes, sizeof lanes);
}

// Highest set bit of a below that of b (both nonnegative).
LaneTest TopBitBelow(LaneTest a, LaneTest b) {
  return (a < b) & (a < (a ^ b));
}

LaneTest LowestBit(LaneTest a) {
  return a & -a;
}

// One block of eight lanes and their neighbours at index i - 1 and i + 1.
// Returns the lanes quiet toward the low clue and toward the high one.
std::pair<LaneTest, LaneTest> QuietBlock(LaneTest before, LaneTest here, LaneTest after) {
  const LaneTest lowHere = LowestBit(here);
  return {TopBitBelow(here, after) & (lowHere > LowestBit(before)),
          TopBitBelow(here, before) & (lowHere > LowestBit(after))};
}

// A line's first eight words; a row's lie kCellStride apart.
Lanes FirstEightWords(const std::uint16_t* words, bool isColumn) {
  return isColumn ? LoadLanes(words) : LoadRowLowLanes(words);
}

// Each lane's HeightBit of a tower's height, 0 for an empty cell (0). SSE2
// shifts all lanes by one count, so the bit is read off a float built with
// exponent height - 1: 0 builds 0.5, which truncates to 0.
LaneTest TowerBits(LaneTest values) {
#if defined(__SSE2__)
  const __m128i lanes = reinterpret_cast<__m128i>(values);
  const __m128i zero = _mm_setzero_si128();
  const __m128i bias = _mm_set1_epi32(126);
  auto bits = [&](__m128i wide) {
    return _mm_cvttps_epi32(_mm_castsi128_ps(_mm_slli_epi32(_mm_add_epi32(wide, bias), 23)));
  };
  return reinterpret_cast<LaneTest>(_mm_packs_epi32(bits(_mm_unpacklo_epi16(lanes, zero)),
                                                    bits(_mm_unpackhi_epi16(lanes, zero))));
#else
  LaneTest bits = {};
  for (int i = 0; i < kLaneCount; ++i) {
    if (values[i] > 0) bits[i] = static_cast<std::int16_t>(HeightBit(values[i]));
  }
  return bits;
#endif
}

// A board of at most eight: one block of lanes, the neighbours shifted in
// by a lane. The cells past N hold no candidate and no tower, so 0.
QuietCells FindQuietCellsInBlock(const SolveBoard& board, const SideRef& low) {
  const SolveGrid& grid = board.grid;
  const bool isColumn = low.step == 1;
  // A tower's word (kFilled, the sign bit) counts for nothing: a loaded
  // field may leave candidates beside it, which no walk reads.
  const LaneTest words =
      reinterpret_cast<LaneTest>(FirstEightWords(&grid.candidates[low.first], isColumn));
  const LaneTest candidates = words & static_cast<std::int16_t>(board.allHeights) & (words >= 0);
  const LaneTest here = candidates | TowerBits(FirstEightValues(&grid.value[low.first], isColumn));
  const LaneTest none = {};
  const LaneTest before = __builtin_shufflevector(none, here, 0, 8, 9, 10, 11, 12, 13, 14);
  const LaneTest after = __builtin_shufflevector(here, none, 1, 2, 3, 4, 5, 6, 7, 8);
  const auto [towardLow, towardHigh] = QuietBlock(before, here, after);
  return {FlagBits(ByteFlags(towardLow, none)), FlagBits(ByteFlags(towardHigh, none))};
}

// A walk that takes nothing meets each empty cell with the ceiling of the
// cell behind it (a tower's height, an empty cell's tallest candidate) and
// the floor of the cell in front (a tower's height, an empty cell's shortest
// candidate, 0 before the first cell). So it takes nothing exactly when each
// empty cell in front of its start lies wholly below its neighbour toward
// the start and wholly above its neighbour toward the clue: a test of
// neighbours alone, made here for the whole line at once. An empty cell
// without candidates is never quiet (its lowest bit, 0, lies above nothing);
// the walk decides there.
QuietCells FindQuietCells(const SolveBoard& board, const SideRef& low) {
  if (board.n <= kLaneCount) return FindQuietCellsInBlock(board, low);
  const SolveGrid& grid = board.grid;
  const std::uint16_t* words = &grid.candidates[low.first];
  const bool isColumn = low.step == 1;
  const std::uint16_t all = board.allHeights;
  // Index i at heights[i + 1]: an empty cell's candidates, then a tower's
  // height over its word. The ends and the cells past N (kFilled) hold 0.
  std::int16_t heights[2 * kLaneCount + 2];
  heights[0] = 0;
  const LineLanes lanes = isColumn ? LoadColumnLanes(words) : LoadRowLanes(words);
  StoreLaneTest(heights + 1, reinterpret_cast<LaneTest>(lanes.low & all));
  StoreLaneTest(heights + 1 + kLaneCount, reinterpret_cast<LaneTest>(lanes.high & all));
  heights[2 * kLaneCount + 1] = 0;
  for (unsigned rest = grid.towerIndexes[low.line]; rest != 0; rest &= rest - 1) {
    const int index = std::countr_zero(rest);
    heights[index + 1] =
        static_cast<std::int16_t>(HeightBit(grid.value[low.first + index * low.step]));
  }
  const auto [towardLow, towardHigh] =
      QuietBlock(LoadLaneTest(heights), LoadLaneTest(heights + 1), LoadLaneTest(heights + 2));
  const auto [towardLowOn, towardHighOn] =
      QuietBlock(LoadLaneTest(heights + kLaneCount), LoadLaneTest(heights + kLaneCount + 1),
                 LoadLaneTest(heights + kLaneCount + 2));
  return {FlagBits(ByteFlags(towardLow, towardLowOn)),
          FlagBits(ByteFlags(towardHigh, towardHighOn))};
}

// The starts of a side's walks that have an empty cell in front, as indexes
// along the line; empty is not 0.
unsigned LiveStarts(const SolveGrid& grid, const SideRef& side, unsigned empty) {
  const unsigned starts = grid.staircaseStartIndexes[side.side][side.lineNumber];
  if (side.step > 0) return starts & ~((2u << std::countr_zero(empty)) - 1u);
  return starts & ((1u << (std::bit_width(empty) - 1)) - 1u);
}

// Walks the live starts of both sides of a line in order: from the low clue
// outward, then from the high clue outward. A walk that would take nothing
// is skipped; the quiet cells hold until a walk takes something.
void WalkLine(SolveBoard& board, const SideRef& low, const SideRef& high, unsigned lowStarts,
              unsigned highStarts, unsigned empty) {
  const int n = board.n;
  // Found again only when a walk took something and another start follows.
  QuietCells quiet{};
  bool known = false;
  auto quietNow = [&]() -> const QuietCells& {
    if (!known) quiet = FindQuietCells(board, low);
    known = true;
    return quiet;
  };
  auto walk = [&](const SideRef& side, int position) {
    const int before = board.changeCount;
    WalkStaircase(board, side, position);
    if (board.changeCount != before) known = false;
  };
  for (unsigned rest = lowStarts; rest != 0; rest &= rest - 1) {
    const int index = std::countr_zero(rest);
    if ((empty & ~quietNow().towardLow & ((1u << index) - 1u)) != 0) walk(low, index + 1);
  }
  for (unsigned rest = highStarts; rest != 0;) {
    const int index = std::bit_width(rest) - 1;
    rest ^= 1u << index;
    if ((empty & ~quietNow().towardHigh & ~((2u << index) - 1u)) != 0) walk(high, n - index);
  }
}

}  // namespace

// Only lines holding a tower that can start a walk are looked at, and of
// those only lines whose field changed since the pass last found nothing.
// Whether a walk starts depends on the towers alone: once no walk starts in
// a line, none will before a new tower that can start one is placed there.
// A walk starts only behind an empty cell and takes candidates alone, so the
// starts found before the first walk stand for the whole line.
void ApplyStaircases(SolveBoard& board) {
  if (board.status == STATUS_NO_SOLUTION) return;
  SolveGrid& grid = board.grid;
  const unsigned field = (1u << board.n) - 1u;
  std::uint32_t& pending = grid.pending.staircaseLines;
  auto visit = [&](bool isRow, int index) {
    const std::uint32_t line = LineBit(isRow, index);
    pending &= ~line;
    const int kind = FirstSideOf(isRow);
    const SideRef& low = board.sides[kind][index];
    const SideRef& high = board.sides[kind + 1][index];
    const unsigned empty = ~static_cast<unsigned>(grid.towerIndexes[low.line]) & field;
    const unsigned lowStarts = empty != 0 ? LiveStarts(grid, low, empty) : 0;
    const unsigned highStarts = empty != 0 ? LiveStarts(grid, high, empty) : 0;
    if ((lowStarts | highStarts) == 0) {
      grid.staircaseStarts &= ~line;
      return;
    }
    WalkLine(board, low, high, lowStarts, highStarts, empty);
  };
  // The order of ForEachLineByKind. Only a walk that takes something marks
  // lines; a visit that takes nothing leaves the set as it was, less its own
  // line, so the set is read again only after a take.
  for (std::uint32_t rest = pending & grid.staircaseStarts; rest != 0;) {
    const int bit = std::countr_zero(rest);
    const int changesBefore = board.changeCount;
    visit(bit >= 16, bit & 15);
    rest = board.changeCount != changesBefore ? BitsAbove(pending & grid.staircaseStarts, bit)
                                              : rest & (rest - 1);
  }
}

void WalkStaircase(SolveBoard& board, const SideRef& side, int position) {
  SolveGrid& grid = board.grid;
  const unsigned all = board.allHeights;
  const int step = side.step;
  const int start = side.CellAt(position);
  int added = 0;

  // Toward the clue: each empty cell stays below the one behind it. The
  // limit falls by one a cell and never rises above N.
  int ref = grid.value[start];
  for (int cell = start - step; cell != side.first - step; cell -= step) {
    if (grid.value[cell] > 0) {
      ref = grid.value[cell];
      continue;
    }
    const unsigned tooTall = ref > 1 ? all & ~((1u << (ref - 1)) - 1u) : all;
    const unsigned word = grid.candidates[cell];
    --ref;
    if ((word & tooTall) != 0) {
      added += ExcludeHeights(board, cell, static_cast<std::uint16_t>(tooTall));
    } else if (ref > 0) {
      const unsigned below = word & ((1u << ref) - 1u);
      if (below != 0) ref = std::bit_width(below);
    }
  }

  // From the clue: each empty cell stands above the one in front of it. The
  // floor rises by one a cell, to N + position at most.
  ref = 0;
  for (int cell = side.first; cell != start; cell += step) {
    if (grid.value[cell] > 0) {
      ref = grid.value[cell];
      continue;
    }
    const unsigned tooShort = ((1u << ref) - 1u) & all;
    const unsigned word = grid.candidates[cell];
    ++ref;
    if ((word & tooShort) != 0) {
      added += ExcludeHeights(board, cell, static_cast<std::uint16_t>(tooShort));
    } else {
      // N is never looked for: the walk toward the clue took it from every
      // empty cell already.
      const unsigned above = word & (all >> 1) & ~((1u << (ref - 1)) - 1u);
      if (above != 0) ref = std::countr_zero(above) + 1;
    }
  }

  board.changeCount = static_cast<std::int16_t>(board.changeCount + added);
}

}  // namespace zig
