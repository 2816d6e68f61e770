// SPDX-License-Identifier: MIT
#include "compose/explain/level.h"

#include <algorithm>

#include "compose/explain/techniques.h"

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

// The rules alone make levels 1 and 2, split at the pair, where a step
// first needs two cells at once. A path that needs suppositions is rated by
// what a person could use instead (techniques.h): listing a line's
// arrangements or a closed set in a line make it 3, a fish or a chain 4, and
// a puzzle that still needs a supposition then is 5.
int LevelOf(const Grid& start, const PathSummary& summary) {
  if (summary.trials + summary.deepTrials == 0) {
    return RuleIndex(summary.hardest) >= RuleIndex(Rule::kPair) ? 2 : 1;
  }
  return LevelByTechniques(start);
}

int LevelByTechniques(const Grid& start) {
  return std::max(3, RateByTechniques(start).tier);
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
