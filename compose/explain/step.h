// SPDX-License-Identifier: MIT
#pragma once

// One step of an explained solve: the rule it uses, what it reads, what it
// concludes. A trial step also carries the height it supposed and the chain
// of steps that led from the supposition to a contradiction.

#include <string_view>
#include <vector>

#include "core/sides.h"

namespace zig::compose::explain {

// The rules in the order a person is taught them, simplest first; the
// explanation always takes the first rule that applies. Reading a single
// clue comes first (1, N, and the limits every clue sets); then the two
// Latin-square scans, a height's only place in a line before a cell's only
// height, since the first looks along one line and the second needs the
// cell's row and column together; then the pair, which takes two cells at
// once; then the clue rules that combine a clue with towers already
// standing, from the staircase (one tower that must be seen) over the
// clue 2 (a case split on the first cell) to the towers hidden behind N
// (counting what cannot be seen); then a supposition followed to its
// contradiction, and last a supposition inside a supposition.
enum class Rule : int {
  kClueOne,        // a clue 1 sees only the tallest tower, next to it
  kClueFull,       // a clue N sees every tower: the line rises 1..N
  kClueLimits,     // a clue k caps position p at N - k + p
  kOnlyPlace,      // a height has one cell left in a line
  kOnlyHeight,     // a cell has one height left
  kPair,           // two cells of a line share the same two heights
  kStaircase,      // a tower that must be seen makes the cells before it rise
  kClueTwo,        // what a clue 2 allows
  kHiddenTallest,  // towers hidden behind N lower the limits in front of it
  kTrial,          // a supposition leads to a contradiction
  kDeepTrial,      // a supposition makes some cell fail whatever it holds
  // What ends a trial's chain.
  kNoHeight,        // a cell with no height left
  kClueTwoBlocked,  // N next to a clue 2
  kSeenCount,       // a line that sees more or fewer towers than its clue
  kAboveLimit,      // a tower above the limit its clue sets
};

inline constexpr int kRuleCount = 15;
inline constexpr int kStepRuleCount = 11;  // kClueOne .. kDeepTrial

constexpr int RuleIndex(Rule rule) {
  return static_cast<int>(rule);
}
constexpr bool IsContradiction(Rule rule) {
  return RuleIndex(rule) >= RuleIndex(Rule::kNoHeight);
}
constexpr bool IsTrial(Rule rule) {
  return rule == Rule::kTrial || rule == Rule::kDeepTrial;
}

// Stable ids for the command line's JSON: "clue_one", "only_place", ...
std::string_view RuleId(Rule rule);
// English names for reports: "clue 1", "only place", ...
std::string_view RuleName(Rule rule);

struct Fact {
  int column = 0;
  int row = 0;
  int height = 0;

  bool operator==(const Fact&) const = default;
};

struct ClueRef {
  Side side = Side::kTop;
  int line = 0;

  bool operator==(const ClueRef&) const = default;
};

struct LineRef {
  bool isColumn = true;
  int index = 0;

  bool operator==(const LineRef&) const = default;
};

struct Step {
  Rule rule = Rule::kOnlyHeight;
  std::vector<ClueRef> clues;  // clues read
  std::vector<LineRef> lines;  // whole lines read
  std::vector<CellAt> cells;   // cells read
  std::vector<Fact> places;    // towers the step places
  std::vector<Fact> excludes;  // heights the step rules out of cells
  int height = 0;              // the height the rule speaks of, where one
  int otherHeight = 0;         // a pair's higher height
  int clueValue = 0;           // the value of the first clue read
  // A step of a chain that the solver's own sweep took: everything one
  // pass changed at once, rather than one application of its rule.
  bool bySweep = false;
  // A trial's supposition and its chain (ending in a contradiction step); a
  // deep trial's chain holds the inner trials.
  Fact tried;
  std::vector<Step> chain;

  bool operator==(const Step&) const = default;
};

}  // namespace zig::compose::explain
