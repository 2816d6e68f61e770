// SPDX-License-Identifier: MIT
#include "compose/explain/text.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace zig::compose::explain {
namespace {

// Turns a Step into words: DescribeStep writes the command line's sentence, HintRuleText and
// HintConclusionText the window's, in English or Japanese. In each, the step's rule picks the
// reason through a switch, while its places, or failing those its excludes, give the conclusion.
// Lines and cells are counted from 0 in the data and raised by one only where they are printed.
// The switches read fronts and backs of the step's lists untested, so a step has to carry the
// lines, cells or chain that its rule's sentence names.
struct RuleWords {
  std::string_view id;
  std::string_view name;
};

// RuleIndex picks the row, so the rows must stand in the order of its values. Two rows swapped
// would still compile and give each rule the other's words. A row left out at the end would leave
// empty views, since kRuleCount sets the size.
constexpr RuleWords kRules[kRuleCount] = {
    {"clue_one", "clue 1"},
    {"clue_full", "clue N"},
    {"clue_limits", "clue limits"},
    {"only_place", "only place"},
    {"only_height", "only height"},
    {"pair", "pair"},
    {"staircase", "staircase"},
    {"clue_two", "clue 2"},
    {"hidden_tallest", "hidden behind the tallest"},
    {"trial", "supposition"},
    {"deep_trial", "supposition in a supposition"},
    {"no_height", "no height left"},
    {"clue_two_blocked", "clue 2 blocked"},
    {"seen_count", "towers seen"},
    {"above_limit", "above the limit"},
};

std::string Number(int v) {
  return std::to_string(v);
}

std::string LineName(LineRef line) {
  return (line.isColumn ? "column " : "row ") + Number(line.index + 1);
}

// "the clue 3 above column 2"
std::string ClueName(const ClueRef& clue, int value) {
  // SideIndex is the subscript, so the order here must follow it: above, below, left, right. The
  // other kWhere tables in this namespace depend on the same order.
  constexpr std::string_view kWhere[] = {" above column ", " below column ", " left of row ",
                                         " right of row "};
  return "the clue " + Number(value) + std::string(kWhere[SideIndex(clue.side)]) +
         Number(clue.line + 1);
}

std::string PlacesText(const std::vector<Fact>& places) {
  std::string text;
  for (const Fact& fact : places) {
    if (!text.empty()) text += ", ";
    text += CellName({fact.column, fact.row}) + " = " + Number(fact.height);
  }
  return text;
}

// "5, 6" or, for a run of three or more, "4-11".
std::string HeightsText(const std::vector<int>& heights) {
  std::string text;
  // Each pass takes the longest stretch of heights that rise by one, from i to j. For 4, 5, 6, 7,
  // 9, 10 the first pass ends at j = 3 and writes "4-7", the second starts at the 9 and writes "9,
  // 10". Heights must come in ascending order to be joined: 6, 5 stays two separate entries.
  for (std::size_t i = 0; i < heights.size();) {
    std::size_t j = i;
    while (j + 1 < heights.size() && heights[j + 1] == heights[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    // Two apart means at least three heights; a stretch of two is written out with a comma
    // instead.
    if (j >= i + 2) {
      text += Number(heights[i]) + "-" + Number(heights[j]);
    } else {
      text += Number(heights[i]);
      if (j > i) text += ", " + Number(heights[j]);
    }
    i = j + 1;
  }
  return text;
}

// "r1c2 ≠ 5, 6; r2c2 ≠ 6": consecutive exclusions of one cell together.
std::string ExcludesText(const std::vector<Fact>& excludes) {
  std::string text;
  // Only neighbours in the list are grouped, so a cell that returns after another one gets a
  // second entry. The inner loop starts at j = i, where the cell matches itself, so heights is
  // never empty and i always moves on.
  for (std::size_t i = 0; i < excludes.size();) {
    std::vector<int> heights;
    std::size_t j = i;
    for (; j < excludes.size() && excludes[j].column == excludes[i].column &&
           excludes[j].row == excludes[i].row;
         ++j) {
      heights.push_back(excludes[j].height);
    }
    if (!text.empty()) text += "; ";
    text += CellName({excludes[i].column, excludes[i].row}) + " ≠ " + HeightsText(heights);
    i = j;
  }
  return text;
}

// "r1c2 ≤ 4, r2c2 ≤ 5": the limits a clue sets, for the cells it changed.
std::string LimitsConclusion(const Step& step) {
  std::string text;
  // The cells must be listed from the clue outward, because the position p itself sets the limit.
  // Cells without an exclusion are skipped in the text but still count towards p.
  for (std::size_t p = 0; p < step.cells.size(); ++p) {
    const CellAt cell = step.cells[p];
    bool changed = false;
    for (const Fact& fact : step.excludes)
      changed |= fact.column == cell.column && fact.row == cell.row;
    if (!changed) continue;
    if (!text.empty()) text += ", ";
    // step.height is the limit of the cell next to the clue, and each cell further in may be one
    // higher. With six heights and a clue 3, the first cell needs two taller towers behind it and
    // the second needs one, which gives 4 and then 5.
    text += CellName(cell) + " ≤ " + Number(step.height + static_cast<int>(p));
  }
  return text;
}

// Placements win: when a step has both, its exclusions are not mentioned.
std::string ConclusionText(const Step& step) {
  if (!step.places.empty()) return PlacesText(step.places);
  return ExcludesText(step.excludes);
}

// The first clue a step reads, with its value.
std::string FirstClue(const Step& step, int value) {
  return step.clues.empty() ? std::string("a clue") : ClueName(step.clues.front(), value);
}

std::string JapaneseCell(CellAt cell) {
  return Number(cell.row + 1) + "行" + Number(cell.column + 1) + "列";
}

std::string JapaneseLine(LineRef line) {
  return Number(line.index + 1) + (line.isColumn ? "列目" : "行目");
}

// The side decides whether clue.line is a column or a row, and the value comes last: a 2 above the
// third column reads "3列目の上の2".
std::string JapaneseClue(const ClueRef& clue, int value) {
  constexpr std::string_view kWhere[] = {"の上の", "の下の", "の左の", "の右の"};
  return JapaneseLine({IsColumnSide(clue.side), clue.line}) +
         std::string(kWhere[SideIndex(clue.side)]) + Number(value);
}

// Towers a step places side by side along one line (a clue N raises a
// whole line), in the line's order: named once as a run, they fit the
// status line where a list of cells runs off it.
struct PlacedRun {
  bool inColumn = false;
  int line = 0;   // index of the column or row
  int first = 0;  // index along the line of the run's first cell
  std::vector<int> heights;
};

// Takes the list by value because it sorts it; the step keeps its own order. The result is empty
// for fewer than two places, for places not on one line and for a line with gaps, and the callers
// then list the cells one by one.
std::optional<PlacedRun> RunOfPlaces(std::vector<Fact> places) {
  if (places.size() < 2) return std::nullopt;
  const bool inColumn = std::all_of(places.begin(), places.end(), [&](const Fact& fact) {
    return fact.column == places.front().column;
  });
  const bool inRow = std::all_of(places.begin(), places.end(),
                                 [&](const Fact& fact) { return fact.row == places.front().row; });
  // Both flags are false when the places spread over several lines, and both are true only when
  // every fact names the same cell. One comparison turns away both cases.
  if (inColumn == inRow) return std::nullopt;
  auto along = [&](const Fact& fact) { return inColumn ? fact.row : fact.column; };
  std::sort(places.begin(), places.end(),
            [&](const Fact& a, const Fact& b) { return along(a) < along(b); });
  // This must follow the sort, so that front() is the cell with the lowest index along the line.
  PlacedRun run{
      inColumn, inColumn ? places.front().column : places.front().row, along(places.front()), {}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Sorted places form a run only if each index is one more than the last. Rows 0, 1, 3 fail at
    // the third, where 2 is expected, and a repeated cell fails in the same way.
    if (along(places[i]) != run.first + static_cast<int>(i)) return std::nullopt;
    run.heights.push_back(places[i].height);
  }
  return run;
}

std::string JoinedHeights(const std::vector<int>& heights, std::string_view separator) {
  std::string text;
  for (int height : heights) {
    if (!text.empty()) text += separator;
    text += Number(height);
  }
  return text;
}

// "column 4, rows 1-4: 1, 2, 3, 4"
std::string EnglishRunText(const PlacedRun& run) {
  // The last cell's number counted from 1: the one added for counting from 1 and the one taken off
  // for an inclusive end cancel out. With first = 0 and four heights this is 4, printed as "rows
  // 1-4".
  const int last = run.first + static_cast<int>(run.heights.size());
  return LineName({run.inColumn, run.line}) + (run.inColumn ? ", rows " : ", columns ") +
         Number(run.first + 1) + "-" + Number(last) + ": " + JoinedHeights(run.heights, ", ");
}

// "4列目の1～4行に 1、2、3、4"
std::string JapaneseRunText(const PlacedRun& run) {
  const int last = run.first + static_cast<int>(run.heights.size());
  return JapaneseLine({run.inColumn, run.line}) + "の" + Number(run.first + 1) + "～" +
         Number(last) + (run.inColumn ? "行に " : "列に ") + JoinedHeights(run.heights, "、");
}

// The window's English: short enough for the status line of the smallest
// window (about 48 characters), with the cells named in words rather than
// the command line's r3c5.
std::string EnglishCell(CellAt cell) {
  return "row " + Number(cell.row + 1) + ", column " + Number(cell.column + 1);
}

// "the 3 above column 2"
std::string EnglishClue(const ClueRef& clue, int value) {
  constexpr std::string_view kWhere[] = {" above column ", " below column ", " left of row ",
                                         " right of row "};
  return "the " + Number(value) + std::string(kWhere[SideIndex(clue.side)]) + Number(clue.line + 1);
}

std::string EnglishRuleText(const Step& step) {
  const int clue = step.clueValue;
  // Built before the switch for all rules, though the line and cell rules don't use it; the
  // fallback keeps front() from being called on an empty list.
  const std::string where =
      step.clues.empty() ? std::string("a clue") : EnglishClue(step.clues.front(), clue);
  switch (step.rule) {
    case Rule::kClueOne:
      return where + ": the " + Number(step.height) + " is next to it";
    case Rule::kClueFull:
      return where + ": they rise step by step";
    case Rule::kClueLimits:
      return where + ": near cells are capped";
    case Rule::kOnlyPlace:
      return LineName(step.lines.front()) + ": the only place for " + Number(step.height);
    case Rule::kOnlyHeight:
      return EnglishCell(step.cells.front()) + ": the only height left is " + Number(step.height);
    case Rule::kPair:
      return LineName(step.lines.front()) + ": " + Number(step.height) + " and " +
             Number(step.otherHeight) + " are in these two cells";
    case Rule::kStaircase:
      return where + ": rising up to the " + Number(step.height);
    case Rule::kClueTwo:
      return where + ": it sees only two towers";
    case Rule::kHiddenTallest:
      return where + ": hidden behind the tallest";
    case Rule::kTrial:
      return EnglishCell(step.cells.front()) + ": " + Number(step.height) +
             " leads to a contradiction";
    case Rule::kDeepTrial:
    default:
      return EnglishCell(step.cells.front()) + ": " + Number(step.height) +
             " fails two suppositions deep";
  }
}

// One cell in words; several in the command line's short names, so that a
// line of them still fits.
std::string EnglishConclusionText(const Step& step) {
  std::string text;
  if (!step.places.empty()) {
    if (step.places.size() == 1) {
      const Fact& fact = step.places.front();
      return EnglishCell({fact.column, fact.row}) + " holds " + Number(fact.height);
    }
    // RunOfPlaces refuses a single place, which is why that case is answered above in its own
    // words.
    if (const auto run = RunOfPlaces(step.places)) return EnglishRunText(*run);
    return PlacesText(step.places);
  }
  // The exclusions are grouped first and worded afterwards, because the wording depends on how
  // many cells there are. One cell gives "row 3, column 5: not 5, 6"; two give "r1c2: not 5; r2c2:
  // not 6".
  std::vector<std::pair<CellAt, std::vector<int>>> cells;
  for (const Fact& fact : step.excludes) {
    if (cells.empty() || cells.back().first.column != fact.column ||
        cells.back().first.row != fact.row) {
      cells.push_back({{fact.column, fact.row}, {}});
    }
    cells.back().second.push_back(fact.height);
  }
  for (const auto& [cell, heights] : cells) {
    if (!text.empty()) text += "; ";
    text +=
        (cells.size() == 1 ? EnglishCell(cell) : CellName(cell)) + ": not " + HeightsText(heights);
  }
  return text;
}

}  // namespace

// The view points into a string literal, so it stays valid for the whole run of the program.
std::string_view RuleId(Rule rule) {
  return kRules[RuleIndex(rule)].id;
}

std::string_view RuleName(Rule rule) {
  return kRules[RuleIndex(rule)].name;
}

// CellAt holds the column first, while the name puts the row first: {4, 2} becomes "r3c5".
std::string CellName(CellAt cell) {
  return "r" + Number(cell.row + 1) + "c" + Number(cell.column + 1);
}

std::string DescribeStep(const Step& step) {
  const std::string result = ConclusionText(step);
  const int clue = step.clueValue;
  // Answered before the switch, so a swept step gets this one sentence whatever its rule and needs
  // no clues, lines or cells for it.
  if (step.bySweep)
    return result + ": " + std::string(RuleName(step.rule)) + ", every cell of it at once";
  switch (step.rule) {
    case Rule::kClueOne:
      return result + ": " + FirstClue(step, 1) +
             " sees only the tallest tower, so it stands next to the clue";
    case Rule::kClueFull:
      return result + ": " + FirstClue(step, clue) +
             " sees every tower, so they rise from the clue";
    case Rule::kClueLimits:
      // Uses LimitsConclusion in place of result, so the reader sees one upper limit per cell and
      // not the list of heights ruled out.
      return LimitsConclusion(step) + ": " + FirstClue(step, clue) + " sees " + Number(clue) +
             " towers, so the p-th cell from it has at least " + Number(clue) +
             " - p taller ones behind it";
    case Rule::kOnlyPlace:
      return result + ": the only place for " + Number(step.height) + " in " +
             LineName(step.lines.front());
    case Rule::kOnlyHeight:
      return result + ": the only height left in " + CellName(step.cells.front());
    case Rule::kPair:
      return result + ": " + CellName(step.cells[0]) + " and " + CellName(step.cells[1]) +
             " hold " + Number(step.height) + " and " + Number(step.otherHeight) +
             " between them in " + LineName(step.lines.front());
    case Rule::kStaircase:
      // The last entry of cells must be the tower the staircase leads up to.
      return result + ": " + FirstClue(step, clue) + " must see every tower up to the " +
             Number(step.height) + " at " + CellName(step.cells.back()) +
             ", so the cells before it rise";
    case Rule::kClueTwo:
      return result + ": " + FirstClue(step, 2) + " sees exactly two towers, the first one and " +
             "the tallest";
    case Rule::kHiddenTallest:
      return result + ": " + FirstClue(step, clue) + " cannot see the " + Number(step.height) +
             (step.height == 1 ? " tall tower" : " tall towers") +
             " hidden behind the tallest, so fewer heights are left in front of it";
    case Rule::kTrial:
      // Ends on "then" because the chain's lines, which DescribeWithChain adds below, carry the
      // sentence on.
      return result + ": suppose " + PlacesText({step.tried}) + "; then";
    case Rule::kDeepTrial:
      // The chain must not be empty, and its last step must name as its first cell the one left
      // without a height.
      return result + ": suppose " + PlacesText({step.tried}) + "; then " +
             CellName(step.chain.back().cells.front()) + " can hold no height";
    case Rule::kNoHeight:
      return CellName(step.cells.front()) + " has no height left: contradiction";
    case Rule::kClueTwoBlocked:
      return FirstClue(step, 2) + " would see only the tallest tower at " +
             CellName(step.cells.front()) + ": contradiction";
    // For this rule step.height carries the number of towers seen, not a height.
    case Rule::kSeenCount:
      return FirstClue(step, clue) + " would see " + Number(step.height) +
             " tower(s): contradiction";
    case Rule::kAboveLimit:
    default:
      return CellName(step.cells.front()) + " is above the limit " + Number(step.height) +
             " that " + FirstClue(step, clue) + " sets: contradiction";
  }
}

// Appends to lines without clearing them, each step before its own chain. Called with indent 0,
// the chain stands at 2 spaces and a chain within it at 4.
void DescribeWithChain(const Step& step, int indent, std::vector<std::string>& lines) {
  lines.push_back(std::string(static_cast<std::size_t>(indent), ' ') + DescribeStep(step));
  for (const Step& inner : step.chain) DescribeWithChain(inner, indent + 2, lines);
}

std::string HintRuleText(const Step& step, DisplayLanguage language) {
  const int clue = step.clueValue;
  // A swept step has no single place to point to, so the rule text is the same as the conclusion,
  // in either language.
  if (step.bySweep) return HintConclusionText(step, language);
  if (language == DisplayLanguage::English) return EnglishRuleText(step);
  const std::string where =
      step.clues.empty() ? std::string() : JapaneseClue(step.clues.front(), clue);
  switch (step.rule) {
    case Rule::kClueOne:
      return where + ": 隣には最も高い " + Number(step.height) + " が立つ";
    case Rule::kClueFull:
      return where + ": 手前から順に高くなる";
    case Rule::kClueLimits:
      return where + ": 手前のマスの高さには上限がある";
    case Rule::kOnlyPlace:
      return JapaneseLine(step.lines.front()) + ": " + Number(step.height) +
             " を置けるのはここだけ";
    case Rule::kOnlyHeight:
      return JapaneseCell(step.cells.front()) + ": 入る高さは " + Number(step.height) + " だけ";
    case Rule::kPair:
      return JapaneseLine(step.lines.front()) + ": " + Number(step.height) + " と " +
             Number(step.otherHeight) + " はこの2マスのどちらか";
    case Rule::kStaircase:
      return where + ": " + Number(step.height) + " まで階段状に高くなる";
    case Rule::kClueTwo:
      return where + ": 見える塔は2つだけ";
    case Rule::kHiddenTallest:
      return where + ": 最も高い塔の陰の塔は見えない";
    case Rule::kTrial:
      return JapaneseCell(step.cells.front()) + "を " + Number(step.height) +
             " と仮定すると矛盾する";
    case Rule::kDeepTrial:
    default:
      return JapaneseCell(step.cells.front()) + "を " + Number(step.height) +
             " と仮定すると、さらに仮定を重ねて矛盾する";
  }
}

std::string HintConclusionText(const Step& step, DisplayLanguage language) {
  if (language == DisplayLanguage::English) return EnglishConclusionText(step);
  std::string text;
  if (!step.places.empty()) {
    // A single place also falls through to the loop below, since RunOfPlaces returns nothing for
    // it.
    if (const auto run = RunOfPlaces(step.places)) return JapaneseRunText(*run);
    for (const Fact& fact : step.places) {
      if (!text.empty()) text += "、";
      text += JapaneseCell({fact.column, fact.row}) + "に " + Number(fact.height);
    }
    return text;
  }
  for (std::size_t i = 0; i < step.excludes.size();) {
    std::vector<int> heights;
    std::size_t j = i;
    for (; j < step.excludes.size() && step.excludes[j].column == step.excludes[i].column &&
           step.excludes[j].row == step.excludes[i].row;
         ++j) {
      heights.push_back(step.excludes[j].height);
    }
    if (!text.empty()) text += "、";
    text += JapaneseCell({step.excludes[i].column, step.excludes[i].row}) + "から " +
            HeightsText(heights);
    i = j;
  }
  // The closing words stand once, after the last cell, and serve all of them: "1行2列から 5、2行2列から 6
  // を除く".
  return text + " を除く";
}

}  // namespace zig::compose::explain
