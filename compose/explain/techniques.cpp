// SPDX-License-Identifier: MIT
#include "compose/explain/techniques.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include "compose/explain/rules.h"

namespace zig::compose::explain {
namespace {

// A person lists a line's arrangements only where they are few: a line
// with more than this many that its clues and candidates allow is left
// alone. On a 6x6 field a clue 2 alone allows 274 of the 720 orders.
constexpr long kMostArrangements = 100;
// The search for them gives up after this many partial arrangements, which
// bounds the work on a large field whose open lines have millions.
constexpr long kArrangementBudget = 20000;

constexpr int kLargestSet = 4;

// Lines 0..n-1 are the columns, n..2n-1 the rows; position 0 is next to the
// top or left clue.
CellAt LineCell(int n, int line, int position) {
  return line < n ? CellAt{line, position} : CellAt{position, line - n};
}

int StartClue(const Grid& grid, int line) {
  return line < grid.n ? ClueOf(grid, Side::kTop, line) : ClueOf(grid, Side::kLeft, line - grid.n);
}

int EndClue(const Grid& grid, int line) {
  return line < grid.n ? ClueOf(grid, Side::kBottom, line)
                       : ClueOf(grid, Side::kRight, line - grid.n);
}

void ExcludeHeights(const Grid& grid, CellAt cell, std::uint16_t remove,
                    std::vector<Fact>& excludes) {
  const std::uint16_t gone = grid.cand[cell.column][cell.row] & remove;
  for (int v = 1; v <= grid.n; ++v) {
    if ((gone & Bit(v)) != 0) excludes.push_back({cell.column, cell.row, v});
  }
}

// Every arrangement of one line that the candidates and both clues allow,
// built from the start clue's end; what no arrangement puts in a cell is
// ruled out of it.
class LineArrangements {
 public:
  LineArrangements(const Grid& grid, int line)
      : n_(grid.n), startClue_(StartClue(grid, line)), endClue_(EndClue(grid, line)) {
    for (int p = 0; p < n_; ++p) {
      const CellAt cell = LineCell(n_, line, p);
      fixed_[p] = grid.value[cell.column][cell.row];
      cand_[p] = fixed_[p] != 0 ? Bit(fixed_[p]) : grid.cand[cell.column][cell.row];
    }
  }

  // False when the line has too many arrangements to list (or none).
  bool Run() {
    Extend(0, 0, 0, 0);
    if (overBudget_) return false;
    for (int p = 0; p < n_; ++p) {
      if (possible_[p] == 0) return false;
    }
    return true;
  }

  std::uint16_t Possible(int position) const { return possible_[position]; }

 private:
  bool AllSeen() const {
    for (int p = 0; p < n_; ++p) {
      if ((cand_[p] & ~possible_[p]) != 0) return false;
    }
    return true;
  }

  int SeenFromEnd() const {
    int tallest = 0;
    int seen = 0;
    for (int p = n_ - 1; p >= 0; --p) {
      if (sequence_[p] > tallest) {
        tallest = sequence_[p];
        ++seen;
      }
    }
    return seen;
  }

  // Stops the whole search once every candidate is known to be possible:
  // nothing can be ruled out then.
  bool Extend(int position, std::uint16_t used, int tallest, int seen) {
    if (++nodes_ > kArrangementBudget) {
      overBudget_ = true;
      return true;
    }
    if (position == n_) {
      if (endClue_ != 0 && SeenFromEnd() != endClue_) return false;
      if (++arrangements_ > kMostArrangements) {
        overBudget_ = true;
        return true;
      }
      for (int p = 0; p < n_; ++p) possible_[p] |= Bit(sequence_[p]);
      return AllSeen();
    }
    const std::uint16_t options = cand_[position] & static_cast<std::uint16_t>(~used);
    for (int v = 1; v <= n_; ++v) {
      if ((options & Bit(v)) == 0) continue;
      const int nextTallest = std::max(tallest, v);
      const int nextSeen = seen + (v > tallest ? 1 : 0);
      const std::uint16_t nextUsed = used | Bit(v);
      if (startClue_ != 0) {
        const auto above = static_cast<std::uint16_t>(AllHeights(n_) & ~AllHeights(nextTallest));
        const int tallerLeft = CountHeights(above & static_cast<std::uint16_t>(~nextUsed));
        if (nextSeen > startClue_ || nextSeen + tallerLeft < startClue_) continue;
      }
      sequence_[position] = v;
      if (Extend(position + 1, nextUsed, nextTallest, nextSeen)) return true;
    }
    return false;
  }

  int n_;
  int startClue_;
  int endClue_;
  std::array<int, kMaxBoard> fixed_ = {};
  std::array<std::uint16_t, kMaxBoard> cand_ = {};
  std::array<std::uint16_t, kMaxBoard> possible_ = {};
  std::array<int, kMaxBoard> sequence_ = {};
  long nodes_ = 0;
  long arrangements_ = 0;
  bool overBudget_ = false;
};

bool LineHasClue(const Grid& grid, int line) {
  return StartClue(grid, line) != 0 || EndClue(grid, line) != 0;
}

bool LineOpen(const Grid& grid, int line) {
  for (int p = 0; p < grid.n; ++p) {
    const CellAt cell = LineCell(grid.n, line, p);
    if (grid.value[cell.column][cell.row] == 0) return true;
  }
  return false;
}

bool ArrangementsOfLine(const Grid& grid, int line, std::vector<Fact>& excludes) {
  if (!LineHasClue(grid, line) || !LineOpen(grid, line)) return false;
  LineArrangements arrangements(grid, line);
  if (!arrangements.Run()) return false;
  excludes.clear();
  for (int p = 0; p < grid.n; ++p) {
    const CellAt cell = LineCell(grid.n, line, p);
    if (grid.value[cell.column][cell.row] != 0) continue;
    ExcludeHeights(grid, cell, static_cast<std::uint16_t>(~arrangements.Possible(p)), excludes);
  }
  return !excludes.empty();
}

// Calls visit(mask) for each subset of the low `count` bits with 2..4
// members and fewer than `count`, smallest first, until it returns true.
template <class Visit>
bool EachSmallSet(int count, Visit visit) {
  const int largest = std::min(kLargestSet, count - 1);
  const std::uint32_t end = 1u << count;
  for (int size = 2; size <= largest; ++size) {
    // The sets of this size in increasing order, each the next larger
    // number with as many bits.
    for (std::uint32_t mask = (1u << size) - 1u; mask < end;) {
      if (visit(mask)) return true;
      const std::uint32_t low = mask & (~mask + 1u);
      const std::uint32_t ripple = mask + low;
      mask = (((ripple ^ mask) >> 2) / low) | ripple;
    }
  }
  return false;
}

bool SubsetInLine(const Grid& grid, int line, std::vector<Fact>& excludes) {
  const int n = grid.n;
  std::array<CellAt, kMaxBoard> open{};
  int count = 0;
  std::uint16_t missing = 0;
  for (int p = 0; p < n; ++p) {
    const CellAt cell = LineCell(n, line, p);
    if (grid.value[cell.column][cell.row] != 0) continue;
    open[count++] = cell;
    missing |= grid.cand[cell.column][cell.row];
  }
  auto cand = [&](int i) { return grid.cand[open[i].column][open[i].row]; };
  // Naked: k cells holding only k heights between them keep those heights
  // from the line's other cells.
  const bool naked = EachSmallSet(count, [&](std::uint32_t cells) {
    std::uint16_t heights = 0;
    for (int i = 0; i < count; ++i) {
      if ((cells & (1u << i)) != 0) heights |= cand(i);
    }
    if (CountHeights(heights) != std::popcount(cells)) return false;
    excludes.clear();
    for (int i = 0; i < count; ++i) {
      if ((cells & (1u << i)) == 0) ExcludeHeights(grid, open[i], heights, excludes);
    }
    return !excludes.empty();
  });
  if (naked) return true;
  // Hidden: k heights with only k cells between them keep those cells from
  // the line's other heights.
  std::array<int, kMaxBoard> heightOf{};
  int heights = 0;
  for (int v = 1; v <= n; ++v) {
    if ((missing & Bit(v)) != 0) heightOf[heights++] = v;
  }
  return EachSmallSet(heights, [&](std::uint32_t chosen) {
    std::uint16_t set = 0;
    for (int j = 0; j < heights; ++j) {
      if ((chosen & (1u << j)) != 0) set |= Bit(heightOf[j]);
    }
    int cells = 0;
    for (int i = 0; i < count; ++i) cells += (cand(i) & set) != 0 ? 1 : 0;
    if (cells != std::popcount(chosen)) return false;
    excludes.clear();
    for (int i = 0; i < count; ++i) {
      if ((cand(i) & set) != 0)
        ExcludeHeights(grid, open[i], static_cast<std::uint16_t>(~set), excludes);
    }
    return !excludes.empty();
  });
}

// A height whose places in k rows lie in k columns takes those columns'
// places for those rows; the other rows lose it there. Rows and columns
// swap for the other direction.
bool FishOf(const Grid& grid, int height, bool byRows, std::vector<Fact>& excludes) {
  const int n = grid.n;
  auto cell = [&](int base, int cross) {
    return byRows ? CellAt{cross, base} : CellAt{base, cross};
  };
  std::array<int, kMaxBoard> baseOf{};
  std::array<std::uint16_t, kMaxBoard> places{};
  int count = 0;
  for (int base = 0; base < n; ++base) {
    std::uint16_t where = 0;
    bool placed = false;
    for (int cross = 0; cross < n; ++cross) {
      const CellAt at = cell(base, cross);
      if (grid.value[at.column][at.row] == height) placed = true;
      if ((grid.cand[at.column][at.row] & Bit(height)) != 0) where |= Bit(cross + 1);
    }
    if (placed) continue;
    baseOf[count] = base;
    places[count++] = where;
  }
  return EachSmallSet(count, [&](std::uint32_t chosen) {
    std::uint16_t crosses = 0;
    for (int i = 0; i < count; ++i) {
      if ((chosen & (1u << i)) != 0) crosses |= places[i];
    }
    if (CountHeights(crosses) != std::popcount(chosen)) return false;
    excludes.clear();
    for (int i = 0; i < count; ++i) {
      if ((chosen & (1u << i)) != 0 || (places[i] & crosses) == 0) continue;
      for (int cross = 0; cross < n; ++cross) {
        if ((places[i] & crosses & Bit(cross + 1)) != 0) {
          const CellAt at = cell(baseOf[i], cross);
          excludes.push_back({at.column, at.row, height});
        }
      }
    }
    return !excludes.empty();
  });
}

bool SameLine(CellAt a, CellAt b) {
  return a.column == b.column || a.row == b.row;
}

// From a cell of two heights, supposing it does not hold `height`: it holds
// the other, each two-height cell in line with it that shares that one
// holds its own other, and so on. Any cell reached that must hold `height`
// then and the first cell see together cannot hold it either way.
bool ChainFrom(const Grid& grid, CellAt first, int height, std::vector<Fact>& excludes) {
  const int n = grid.n;
  std::array<std::array<int, kMaxBoard>, kMaxBoard> forced{};
  std::array<CellAt, kMaxBoard * kMaxBoard> queue{};
  int head = 0;
  int tail = 0;
  auto other = [&](CellAt at, int v) {
    return LowestHeight(static_cast<std::uint16_t>(grid.cand[at.column][at.row] & ~Bit(v)));
  };
  forced[first.column][first.row] = other(first, height);
  queue[tail++] = first;
  while (head < tail) {
    const CellAt at = queue[head++];
    const int holds = forced[at.column][at.row];
    for (int i = 0; i < 2 * n; ++i) {
      const CellAt next = i < n ? CellAt{at.column, i} : CellAt{i - n, at.row};
      if (next.column == at.column && next.row == at.row) continue;
      const std::uint16_t cand = grid.cand[next.column][next.row];
      if ((cand & Bit(holds)) == 0) continue;
      if (holds == height && SameLine(next, first) &&
          !(next.column == first.column && next.row == first.row)) {
        excludes = {{next.column, next.row, height}};
        return true;
      }
      if (forced[next.column][next.row] != 0 || CountHeights(cand) != 2) continue;
      forced[next.column][next.row] = other(next, holds);
      queue[tail++] = next;
    }
  }
  return false;
}

// The lines already listed without result, as they stood then: a line
// that has not changed since gives nothing new, and a large field's rating
// would otherwise list every open line again after each step.
class ListedLines {
 public:
  bool Unchanged(const Grid& grid, int line) const {
    return listed_[line] && snapshot_[line] == Snapshot(grid, line);
  }
  void Remember(const Grid& grid, int line) {
    snapshot_[line] = Snapshot(grid, line);
    listed_[line] = true;
  }

 private:
  using Line = std::array<std::uint16_t, kMaxBoard>;
  static Line Snapshot(const Grid& grid, int line) {
    Line cells{};
    for (int p = 0; p < grid.n; ++p) {
      const CellAt cell = LineCell(grid.n, line, p);
      const int v = grid.value[cell.column][cell.row];
      cells[p] =
          v != 0 ? static_cast<std::uint16_t>(0x8000u | v) : grid.cand[cell.column][cell.row];
    }
    return cells;
  }

  std::array<Line, 2 * kMaxBoard> snapshot_ = {};
  std::array<bool, 2 * kMaxBoard> listed_ = {};
};

bool FindLineArrangementsMemo(const Grid& grid, ListedLines* listed, std::vector<Fact>& excludes) {
  for (int line = 0; line < 2 * grid.n; ++line) {
    if (listed != nullptr && listed->Unchanged(grid, line)) continue;
    if (ArrangementsOfLine(grid, line, excludes)) return true;
    if (listed != nullptr) listed->Remember(grid, line);
  }
  return false;
}

}  // namespace

bool FindLineArrangements(const Grid& grid, std::vector<Fact>& excludes) {
  return FindLineArrangementsMemo(grid, nullptr, excludes);
}

bool FindSubset(const Grid& grid, std::vector<Fact>& excludes) {
  for (int line = 0; line < 2 * grid.n; ++line) {
    if (SubsetInLine(grid, line, excludes)) return true;
  }
  return false;
}

bool FindFish(const Grid& grid, std::vector<Fact>& excludes) {
  for (int v = 1; v <= grid.n; ++v) {
    if (FishOf(grid, v, true, excludes) || FishOf(grid, v, false, excludes)) return true;
  }
  return false;
}

bool FindForcingChain(const Grid& grid, std::vector<Fact>& excludes) {
  for (int c = 0; c < grid.n; ++c) {
    for (int r = 0; r < grid.n; ++r) {
      const std::uint16_t cand = grid.cand[c][r];
      if (grid.value[c][r] != 0 || CountHeights(cand) != 2) continue;
      for (int v = 1; v <= grid.n; ++v) {
        if ((cand & Bit(v)) != 0 && ChainFrom(grid, {c, r}, v, excludes)) return true;
      }
    }
  }
  return false;
}

bool FindTechnique(const Grid& grid, Technique technique, std::vector<Fact>& excludes) {
  switch (technique) {
    case Technique::kLineArrangements:
      return FindLineArrangements(grid, excludes);
    case Technique::kSubset:
      return FindSubset(grid, excludes);
    case Technique::kFish:
      return FindFish(grid, excludes);
    case Technique::kForcingChain:
    default:
      return FindForcingChain(grid, excludes);
  }
}

TechniqueRating RateByTechniques(const Grid& start) {
  constexpr Technique kOrder[] = {Technique::kLineArrangements, Technique::kSubset,
                                  Technique::kFish, Technique::kForcingChain};
  TechniqueRating rating;
  Grid grid = start;
  Step step;
  std::vector<Fact> excludes;
  auto listed = std::make_unique<ListedLines>();
  while (!IsFull(grid)) {
    if (FindSimplestStep(grid, step)) {
      ApplyStep(grid, step);
      rating.tier = std::max(rating.tier, RuleIndex(step.rule) >= RuleIndex(Rule::kPair) ? 2 : 1);
      continue;
    }
    bool found = false;
    for (Technique technique : kOrder) {
      const bool applies = technique == Technique::kLineArrangements
                               ? FindLineArrangementsMemo(grid, listed.get(), excludes)
                               : FindTechnique(grid, technique, excludes);
      if (!applies) continue;
      for (const Fact& fact : excludes) {
        grid.cand[fact.column][fact.row] &= static_cast<std::uint16_t>(~Bit(fact.height));
      }
      rating.used |= 1u << static_cast<int>(technique);
      const bool latinSet =
          technique == Technique::kLineArrangements || technique == Technique::kSubset;
      rating.tier = std::max(rating.tier, latinSet ? 3 : 4);
      found = true;
      break;
    }
    if (!found) {
      rating.tier = 5;
      return rating;
    }
  }
  rating.finished = true;
  return rating;
}

}  // namespace zig::compose::explain
