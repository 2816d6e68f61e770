// SPDX-License-Identifier: MIT
#include "compose/explain/level.h"

#include <algorithm>

namespace zig::compose::explain {

PathSummary Summarize(const std::vector<Step>& steps) {
  PathSummary summary;
  for (const Step& step : steps) {
    if (RuleIndex(step.rule) >= kStepRuleCount) continue;
    ++summary.stepsPerRule[RuleIndex(step.rule)];
    ++summary.steps;
    if (RuleIndex(step.rule) > RuleIndex(summary.hardest)) summary.hardest = step.rule;
    if (step.rule == Rule::kTrial) {
      ++summary.trials;
      summary.depth = std::max(summary.depth, 1);
    } else if (step.rule == Rule::kDeepTrial) {
      ++summary.deepTrials;
      summary.depth = 2;
    }
  }
  return summary;
}

// Calibrated on the peer program's puzzles (README): the rules alone make
// levels 1 and 2, split at the pair, where a step first needs two cells at
// once; after that the number of suppositions rules, a supposition inside
// another counting as two, taken per cell of the field, since a larger
// field needs more of them for the same kind of puzzle.
int LevelOf(const PathSummary& summary, int n) {
  const int suppositions = summary.trials + 2 * summary.deepTrials;
  const int cells = n * n;
  if (suppositions * 10 >= cells * 8) return 5;
  if (suppositions * 10 >= cells) return 4;
  if (suppositions >= 1) return 3;
  return RuleIndex(summary.hardest) >= RuleIndex(Rule::kPair) ? 2 : 1;
}

std::string_view LevelName(int level) {
  constexpr std::string_view kNames[] = {"Easy", "Medium", "Hard", "Very hard", "Fiendish"};
  return kNames[std::clamp(level, 1, kLevelCount) - 1];
}

std::string_view LevelNameJapanese(int level) {
  constexpr std::string_view kNames[] = {"易しい", "普通", "難しい", "とても難しい", "超難問"};
  return kNames[std::clamp(level, 1, kLevelCount) - 1];
}

}  // namespace zig::compose::explain
