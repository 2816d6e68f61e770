// SPDX-License-Identifier: MIT
#include "compose/explain/rules.h"

#include <algorithm>

namespace zig::compose::explain {
namespace {

// The first index is the kind of line, 0 for columns and 1 for rows. This order fixes which of
// several possible steps EachSide meets first, so changing it changes the explained path.
constexpr Side kLineSides[2][2] = {{Side::kTop, Side::kBottom}, {Side::kLeft, Side::kRight}};

// Positions run from 1, next to the clue, to n at the far end. The rules below are therefore
// written once and hold for all four sides.
CellAt At(const Grid& grid, Side side, int line, int position) {
  return CellFromSide(grid.n, side, line, position);
}

int ValueAt(const Grid& grid, Side side, int line, int position) {
  const CellAt cell = At(grid, side, line, position);
  return grid.value[cell.column][cell.row];
}

// An empty set for a filled cell, since a standing tower leaves no candidates in its cell.
std::uint16_t CandAt(const Grid& grid, Side side, int line, int position) {
  const CellAt cell = At(grid, side, line, position);
  return grid.cand[cell.column][cell.row];
}

bool LineHas(const Grid& grid, Side side, int line, int height) {
  return IsColumnSide(side) ? ColumnHas(grid, line, height) : RowHas(grid, line, height);
}

bool LineFull(const Grid& grid, Side side, int line) {
  for (int p = 1; p <= grid.n; ++p) {
    if (ValueAt(grid, side, line, p) == 0) return false;
  }
  return true;
}

// The heights of `remove` that the cell still has, as exclusions.
void ExcludeFrom(const Grid& grid, CellAt cell, std::uint16_t remove, std::vector<Fact>& out) {
  // Intersecting with the candidates keeps heights that are already gone out of the list. The
  // finders rely on this: an empty list of exclusions means the rule changes nothing here, and a
  // filled cell adds nothing.
  const std::uint16_t gone = grid.cand[cell.column][cell.row] & remove;
  for (int v = 1; v <= grid.n; ++v) {
    if ((gone & Bit(v)) != 0) out.push_back({cell.column, cell.row, v});
  }
}

// Heights low..high, clamped to 1..n.
std::uint16_t Range(int n, int low, int high) {
  low = std::max(low, 1);
  high = std::min(high, n);
  // Callers do pass empty ranges, such as 1..0 for the first cell of a staircase, and they expect
  // no heights back.
  if (low > high) return 0;
  // The mask up to `high` minus the mask below `low`: 3..5 gives 11111 without 00011, which is
  // 11100, the bits of heights 3, 4 and 5.
  return static_cast<std::uint16_t>(((1u << high) - 1u) & ~((1u << (low - 1)) - 1u));
}

// Both ends are included, and the cells are appended in order of distance from the clue.
void ReadPositions(const Grid& grid, Side side, int line, int from, int to, Step& step) {
  for (int p = from; p <= to; ++p) step.cells.push_back(At(grid, side, line, p));
}

Step StartStep(const Grid& grid, Rule rule, Side side, int line) {
  Step step;
  step.rule = rule;
  step.clues.push_back({side, line});
  step.clueValue = ClueOf(grid, side, line);
  return step;
}

// Visits each side of each line, columns first (top, bottom), then rows
// (left, right), until `visit` returns true.
template <class Visit>
bool EachSide(const Grid& grid, Visit visit) {
  for (int kind = 0; kind < 2; ++kind) {
    for (int line = 0; line < grid.n; ++line) {
      for (Side side : kLineSides[kind]) {
        // A finder's callback writes the caller's step just before it returns true, so a scan that
        // ends in false leaves that step as it was.
        if (visit(side, line)) return true;
      }
    }
  }
  return false;
}

// Behind any lower first tower, N would be seen as a second one, so a clue 1 forces N into
// position 1.
bool FindClueOne(const Grid& grid, Step& step) {
  return EachSide(grid, [&](Side side, int line) {
    if (ClueOf(grid, side, line) != 1) return false;
    const CellAt cell = At(grid, side, line, 1);
    // The candidate bit is missing once the cell is filled or N is ruled out of it, which keeps an
    // applied step from being found again.
    if ((grid.cand[cell.column][cell.row] & Bit(grid.n)) == 0) return false;
    step = StartStep(grid, Rule::kClueOne, side, line);
    step.cells.push_back(cell);
    step.places.push_back({cell.column, cell.row, grid.n});
    step.height = grid.n;
    return true;
  });
}

// Seeing n towers among n cells takes a strict rise, which leaves only height p for position p.
// All cells still open to their height are placed in one step.
bool FindClueFull(const Grid& grid, Step& step) {
  return EachSide(grid, [&](Side side, int line) {
    if (ClueOf(grid, side, line) != grid.n) return false;
    Step found = StartStep(grid, Rule::kClueFull, side, line);
    for (int p = 1; p <= grid.n; ++p) {
      const CellAt cell = At(grid, side, line, p);
      found.cells.push_back(cell);
      if ((grid.cand[cell.column][cell.row] & Bit(p)) != 0)
        found.places.push_back({cell.column, cell.row, p});
    }
    if (found.places.empty()) return false;
    step = std::move(found);
    return true;
  });
}

// Up to position p at most p towers are seen, so at least k - p taller ones must follow, which
// caps the height there at n - k + p. With n = 6 and k = 4, positions 1, 2 and 3 are capped at 3,
// 4 and 5, and position 1 loses 4..6.
bool FindClueLimits(const Grid& grid, Step& step) {
  return EachSide(grid, [&](Side side, int line) {
    const int k = ClueOf(grid, side, line);
    if (k < 2) return false;
    Step found = StartStep(grid, Rule::kClueLimits, side, line);
    for (int p = 1; p < k; ++p) {
      const CellAt cell = At(grid, side, line, p);
      found.cells.push_back(cell);
      ExcludeFrom(grid, cell, Range(grid.n, grid.n - k + p + 1, grid.n), found.excludes);
    }
    if (found.excludes.empty()) return false;
    // The step speaks of the cap at position 1; the caps further in each rise by one.
    found.height = grid.n - k + 1;
    step = std::move(found);
    return true;
  });
}

// Heights form the outer loop, so the lowest height with a single place wins, and for one height
// the columns come before the rows.
bool FindOnlyPlace(const Grid& grid, Step& step) {
  const int n = grid.n;
  for (int v = 1; v <= n; ++v) {
    for (int kind = 0; kind < 2; ++kind) {
      for (int line = 0; line < n; ++line) {
        int count = 0;
        CellAt only{};
        for (int i = 0; i < n; ++i) {
          const CellAt cell = kind == 0 ? CellAt{line, i} : CellAt{i, line};
          if ((grid.cand[cell.column][cell.row] & Bit(v)) != 0) {
            ++count;
            only = cell;
          }
        }
        // A count of 0 covers a height that already stands in the line, because placing it cleared
        // it from the line's candidates.
        if (count != 1) continue;
        step = Step{};
        step.rule = Rule::kOnlyPlace;
        step.lines.push_back({kind == 0, line});
        for (int i = 0; i < n; ++i)
          step.cells.push_back(kind == 0 ? CellAt{line, i} : CellAt{i, line});
        step.places.push_back({only.column, only.row, v});
        step.height = v;
        return true;
      }
    }
  }
  return false;
}

bool FindOnlyHeight(const Grid& grid, Step& step) {
  for (int c = 0; c < grid.n; ++c) {
    for (int r = 0; r < grid.n; ++r) {
      // An empty cell with no candidates is passed over here; FindNoHeight reports it as a
      // contradiction.
      if (grid.value[c][r] != 0 || CountHeights(grid.cand[c][r]) != 1) continue;
      step = Step{};
      step.rule = Rule::kOnlyHeight;
      step.cells.push_back({c, r});
      // Both lines are recorded because the towers of the column and of the row together narrow
      // the cell to one height.
      step.lines.push_back({true, c});
      step.lines.push_back({false, r});
      step.height = LowestHeight(grid.cand[c][r]);
      step.places.push_back({c, r, step.height});
      return true;
    }
  }
  return false;
}

// Two cells with the same two candidates use up both heights between them, so the line's other
// cells lose them. If two cells hold {2,5}, a third with {2,3,5} keeps only 3.
bool FindPair(const Grid& grid, Step& step) {
  const int n = grid.n;
  for (int kind = 0; kind < 2; ++kind) {
    for (int line = 0; line < n; ++line) {
      auto cellOf = [&](int i) { return kind == 0 ? CellAt{line, i} : CellAt{i, line}; };
      auto candOf = [&](int i) {
        const CellAt cell = cellOf(i);
        return grid.value[cell.column][cell.row] == 0 ? grid.cand[cell.column][cell.row]
                                                      : std::uint16_t{0};
      };
      for (int i = 0; i < n; ++i) {
        const std::uint16_t pair = candOf(i);
        if (CountHeights(pair) != 2) continue;
        for (int j = i + 1; j < n; ++j) {
          if (candOf(j) != pair) continue;
          Step found;
          found.rule = Rule::kPair;
          found.lines.push_back({kind == 0, line});
          found.cells = {cellOf(i), cellOf(j)};
          for (int k = 0; k < n; ++k) {
            if (k != i && k != j) ExcludeFrom(grid, cellOf(k), pair, found.excludes);
          }
          // A pair that rules nothing out does not end the search, since another pair in the same
          // line may still do so.
          if (found.excludes.empty()) continue;
          found.height = LowestHeight(pair);
          found.otherHeight = HighestHeight(pair);
          step = std::move(found);
          return true;
        }
      }
    }
  }
  return false;
}

// The cells before a tower that must be seen rise strictly from the clue to
// it: each is below the highest height the next one can still have, and
// above the lowest the previous one can have.
bool WalkStairs(const Grid& grid, Side side, int line, int position, Step& step) {
  // The trimming is done on a copy indexed by position from 1, hence the extra element. The grid
  // stays untouched, and the difference between the two becomes the exclusions.
  std::uint16_t cand[kMaxBoard + 1] = {};
  for (int q = 1; q < position; ++q) cand[q] = CandAt(grid, side, line, q);
  int ref = ValueAt(grid, side, line, position);
  // First pass, from the tower back to the clue: each empty cell loses what is not below the
  // highest height its follower can have. A standing tower resets the bound to its own height.
  for (int q = position - 1; q >= 1; --q) {
    const int v = ValueAt(grid, side, line, q);
    if (v != 0) {
      ref = v;
      continue;
    }
    cand[q] &= static_cast<std::uint16_t>(~Range(grid.n, ref, grid.n));
    // If a set runs empty, the bound still moves by one, so the cells beyond it remain held to a
    // strict rise.
    ref = cand[q] != 0 ? HighestHeight(cand[q]) : ref - 1;
  }
  ref = 0;
  // Second pass, from the clue outwards, on the sets already trimmed. With a 5 at position 3 and
  // candidates {2,3} and {1,2,3,4} before it, the first pass changes nothing; this one takes 2 as
  // the lowest at position 1 and leaves {3,4} at position 2.
  for (int q = 1; q < position; ++q) {
    const int v = ValueAt(grid, side, line, q);
    if (v != 0) {
      ref = v;
      continue;
    }
    cand[q] &= static_cast<std::uint16_t>(~Range(grid.n, 1, ref));
    ref = cand[q] != 0 ? LowestHeight(cand[q]) : ref + 1;
  }
  Step found = StartStep(grid, Rule::kStaircase, side, line);
  for (int q = 1; q <= position; ++q) {
    const CellAt cell = At(grid, side, line, q);
    found.cells.push_back(cell);
    // The tower's own cell is listed as read, since it is the reason for the step, but nothing is
    // ruled out of it.
    if (q < position) {
      ExcludeFrom(grid, cell,
                  static_cast<std::uint16_t>(grid.cand[cell.column][cell.row] & ~cand[q]),
                  found.excludes);
    }
  }
  if (found.excludes.empty()) return false;
  found.height = ValueAt(grid, side, line, position);
  step = std::move(found);
  return true;
}

// Looks for a standing tower that the clue can spare neither itself nor any cell before it, then
// lets WalkStairs draw the consequences. It goes on to the next tower when one yields no
// exclusion.
bool FindStaircase(const Grid& grid, Step& step) {
  return EachSide(grid, [&](Side side, int line) {
    const int k = ClueOf(grid, side, line);
    if (k == 0 || LineFull(grid, side, line)) return false;
    bool emptyMet = false;
    for (int p = 1; p <= grid.n; ++p) {
      const int h = ValueAt(grid, side, line, p);
      if (h == 0) {
        emptyMet = true;
        continue;
      }
      // The sum matches when h is exactly the cap n - k + p. Only n - h = k - p taller towers
      // exist, so all p positions up to this one must be seen. With n = 6 and k = 4, a 4 at
      // position 2 leaves just 5 and 6, so both first cells count. Without an empty cell before
      // the tower there is nothing to trim.
      if (emptyMet && k + h == grid.n + p && WalkStairs(grid, side, line, p, step)) return true;
    }
    return false;
  });
}

// Returns 0 when the height does not stand in the line, which cannot be mistaken for a position
// because those start at 1.
int PositionOf(const Grid& grid, Side side, int line, int height) {
  for (int p = 1; p <= grid.n; ++p) {
    if (ValueAt(grid, side, line, p) == height) return p;
  }
  return 0;
}

// Under a clue 2 the two towers seen are the first one and N. The four branches depend on which of
// these already stand, and each rules out what would bring a third tower into view.
bool ClueTwoAt(const Grid& grid, Side side, int line, Step& step) {
  const int n = grid.n;
  const int h = ValueAt(grid, side, line, 1);
  if (h == n) return false;  // a contradiction, not a step
  const int tallestAt = PositionOf(grid, side, line, n);
  Step found = StartStep(grid, Rule::kClueTwo, side, line);
  if (h != 0 && tallestAt != 0) {
    // Only the first tower and N can be seen: nothing between them reaches h.
    if (tallestAt == 2) return false;
    ReadPositions(grid, side, line, 1, tallestAt, found);
    // With a 3 first and N at position 4, positions 2 and 3 lose every height from 3 up and can
    // hold only 1 and 2.
    for (int q = 2; q < tallestAt; ++q) {
      ExcludeFrom(grid, At(grid, side, line, q), Range(n, h, n), found.excludes);
    }
  } else if (h != 0) {
    // A second visible tower leaves no room for N behind it.
    int taller = 0;
    // The first tower found above h is the second one seen, so N has to stand in front of it.
    for (int q = 2; q <= n - 1 && taller == 0; ++q) {
      if (ValueAt(grid, side, line, q) > h) taller = q;
    }
    if (taller == 0) return false;
    ReadPositions(grid, side, line, 1, taller, found);
    for (int q = taller + 1; q <= n - 1; ++q)
      ExcludeFrom(grid, At(grid, side, line, q), Bit(n), found.excludes);
  } else if (tallestAt != 0) {
    // The first tower must be taller than everything in front of N.
    int count = 0;
    int top = 0;
    for (int q = 2; q < tallestAt; ++q) {
      ++count;
      const int v = ValueAt(grid, side, line, q);
      // The cells between hold `count` different heights, all below the first tower, which must
      // therefore exceed `count`. It must also exceed each tower there and the lowest candidate of
      // each empty cell. With N at position 5 there are three such cells, so the first is at least
      // 4; if one of them holds a 4, it is at least 5.
      top = std::max(top, v != 0 ? v : LowestHeight(CandAt(grid, side, line, q)));
    }
    ReadPositions(grid, side, line, 1, tallestAt, found);
    ExcludeFrom(grid, At(grid, side, line, 1), Range(n, 1, std::max(count, top)), found.excludes);
  } else {
    // The first tower must be taller than the towers standing right behind it.
    int largest = 0;
    int q = 2;
    // The run stops at the first gap. N is not in it and cannot be first, so N stands behind the
    // run, and a run tower above the first would be seen before it. Towers 2 and 4 at positions 2
    // and 3 push the first above 4.
    for (; q <= n - 1 && ValueAt(grid, side, line, q) != 0; ++q) {
      largest = std::max(largest, ValueAt(grid, side, line, q));
    }
    if (largest == 0) return false;
    ReadPositions(grid, side, line, 1, q - 1, found);
    ExcludeFrom(grid, At(grid, side, line, 1), Range(n, 1, largest), found.excludes);
  }
  if (found.excludes.empty()) return false;
  step = std::move(found);
  return true;
}

bool FindClueTwo(const Grid& grid, Step& step) {
  return EachSide(grid, [&](Side side, int line) {
    return ClueOf(grid, side, line) == 2 && !LineFull(grid, side, line) &&
           ClueTwoAt(grid, side, line, step);
  });
}

// Towers hidden behind N cannot add to the count, so the caps of FindClueLimits drop by their
// number. With n = 6, k = 3 and the 5 behind the 6, position 1 is capped at 3 instead of 4, and
// position 2 at 4 instead of 5.
bool FindHiddenTallest(const Grid& grid, Step& step) {
  const int n = grid.n;
  return EachSide(grid, [&](Side side, int line) {
    const int k = ClueOf(grid, side, line);
    if (k <= 2 || !LineHas(grid, side, line, n) || !LineHas(grid, side, line, n - 1)) return false;
    // Heights lowest..n all stand in the line without a gap, so an empty cell can hold only
    // something lower. Every hidden tower counted below is then taller than whatever goes there,
    // which is what allows the full count to be subtracted.
    int lowest = n - 1;
    while (lowest - 1 >= 2 && LineHas(grid, side, line, lowest - 1)) --lowest;
    const int tallestAt = PositionOf(grid, side, line, n);
    int hidden = 0;
    for (int p = n; p > tallestAt; --p) hidden += ValueAt(grid, side, line, p) >= lowest ? 1 : 0;
    if (hidden == 0) return false;
    Step found = StartStep(grid, Rule::kHiddenTallest, side, line);
    ReadPositions(grid, side, line, 1, n, found);
    for (int p = 1; p < k; ++p) {
      ExcludeFrom(grid, At(grid, side, line, p), Range(n, n - k + p - hidden + 1, n),
                  found.excludes);
    }
    if (found.excludes.empty()) return false;
    // Here the field carries the number of hidden towers, not a tower's height.
    found.height = hidden;
    step = std::move(found);
    return true;
  });
}

// Both tests are needed: a filled cell has no candidates either, and only an empty one is a
// contradiction.
bool FindNoHeight(const Grid& grid, Step& step) {
  for (int c = 0; c < grid.n; ++c) {
    for (int r = 0; r < grid.n; ++r) {
      if (grid.value[c][r] != 0 || grid.cand[c][r] != 0) continue;
      step = Step{};
      step.rule = Rule::kNoHeight;
      step.cells.push_back({c, r});
      step.lines = {{true, c}, {false, r}};
      return true;
    }
  }
  return false;
}

// What the clue rules would rule out of a cell that already holds that
// very tower. The rules leave standing towers alone, so without this check
// a supposition whose towers happened to be placed before a clue rule could
// speak would never meet its contradiction.
bool TowersBreakTheirRules(const Grid& grid, Side side, int line, int k, Step& step) {
  const int n = grid.n;
  const int tallestAt = PositionOf(grid, side, line, n);
  const int first = ValueAt(grid, side, line, 1);
  // A clue 2 sees the first tower and N: nothing between may reach the first.
  if (k == 2 && first != 0 && tallestAt > 2) {
    for (int q = 2; q < tallestAt; ++q) {
      if (ValueAt(grid, side, line, q) >= first) {
        step = StartStep(grid, Rule::kSeenCount, side, line);
        ReadPositions(grid, side, line, 1, tallestAt, step);
        // The least number seen: the first tower, one above it in between, and N.
        step.height = 3;
        return true;
      }
    }
  }
  // A tower that must be seen needs the towers before it to rise.
  for (int p = 2; p <= n; ++p) {
    const int h = ValueAt(grid, side, line, p);
    // The same test as in FindStaircase: a tower at its cap needs every position up to it to be
    // seen.
    if (h == 0 || k + h != n + p) continue;
    int last = 0;
    for (int q = 1; q <= p; ++q) {
      const int v = ValueAt(grid, side, line, q);
      // Gaps are skipped and only standing towers compared, so the break shows before the cells
      // between them are filled.
      if (v == 0) continue;
      if (v <= last) {
        step = StartStep(grid, Rule::kSeenCount, side, line);
        ReadPositions(grid, side, line, 1, p, step);
        // The most the line can still show: one of the first p towers is hidden, and at most k - p
        // taller ones follow, which makes k - 1.
        step.height = k - 1;
        return true;
      }
      last = v;
    }
  }
  return false;
}

bool FindBrokenClue(const Grid& grid, Step& step) {
  const int n = grid.n;
  return EachSide(grid, [&](Side side, int line) {
    const int k = ClueOf(grid, side, line);
    if (k == 0) return false;
    // Tested before the general count, which would also catch this line, so that the step names
    // the more specific reason.
    if (k == 2 && ValueAt(grid, side, line, 1) == n) {
      step = StartStep(grid, Rule::kClueTwoBlocked, side, line);
      ReadPositions(grid, side, line, 1, 1, step);
      return true;
    }
    if (k >= 2 && ValueAt(grid, side, line, 1) != 0) {
      // Judged only once an unbroken run of towers from the clue reaches N.
      int seen = 0;
      int tallest = 0;
      for (int p = 1; p <= n; ++p) {
        const int v = ValueAt(grid, side, line, p);
        // An unknown tower could add to the count or hide later ones, so nothing is concluded past
        // a gap.
        if (v == 0) break;
        if (v > tallest) {
          tallest = v;
          ++seen;
        }
        // Nothing behind N can be seen, so the count is final here even if cells further on are
        // empty.
        if (v == n) {
          if (seen == k) break;
          step = StartStep(grid, Rule::kSeenCount, side, line);
          ReadPositions(grid, side, line, 1, p, step);
          step.height = seen;
          return true;
        }
      }
    }
    if (TowersBreakTheirRules(grid, side, line, k, step)) return true;
    for (int p = 1; p < k; ++p) {
      // The cap of FindClueLimits, checked on standing towers: that rule only takes candidates
      // away and says nothing about a cell already filled.
      if (ValueAt(grid, side, line, p) > n - k + p) {
        step = StartStep(grid, Rule::kAboveLimit, side, line);
        ReadPositions(grid, side, line, p, p, step);
        step.height = n - k + p;
        return true;
      }
    }
    return false;
  });
}

}  // namespace

bool FindStep(const Grid& grid, Rule rule, Step& step) {
  switch (rule) {
    case Rule::kClueOne:
      return FindClueOne(grid, step);
    case Rule::kClueFull:
      return FindClueFull(grid, step);
    case Rule::kClueLimits:
      return FindClueLimits(grid, step);
    case Rule::kOnlyPlace:
      return FindOnlyPlace(grid, step);
    case Rule::kOnlyHeight:
      return FindOnlyHeight(grid, step);
    case Rule::kPair:
      return FindPair(grid, step);
    case Rule::kStaircase:
      return FindStaircase(grid, step);
    case Rule::kClueTwo:
      return FindClueTwo(grid, step);
    case Rule::kHiddenTallest:
      return FindHiddenTallest(grid, step);
    // Trials and the contradictions that end a chain have no search here.
    default:
      return false;
  }
}

// Relies on the enumerators before kTrial being numbered from 0 without gaps, simplest first. A
// new rule has to be put at its place in that order and also given a case in FindStep.
bool FindSimplestStep(const Grid& grid, Step& step) {
  for (int i = 0; i < RuleIndex(Rule::kTrial); ++i) {
    if (FindStep(grid, static_cast<Rule>(i), step)) return true;
  }
  return false;
}

// A cell without heights is reported before a broken clue when the grid shows both.
bool FindContradiction(const Grid& grid, Step& step) {
  return FindNoHeight(grid, step) || FindBrokenClue(grid, step);
}

// Clearing a bit that is already clear does nothing, so exclusions may overlap what the placements
// removed. A cell may lose its last candidate here; that shows up at the next FindContradiction.
void ApplyStep(Grid& grid, const Step& step) {
  for (const Fact& fact : step.places) Place(grid, fact.column, fact.row, fact.height);
  for (const Fact& fact : step.excludes) {
    grid.cand[fact.column][fact.row] &= static_cast<std::uint16_t>(~Bit(fact.height));
  }
}

}  // namespace zig::compose::explain
