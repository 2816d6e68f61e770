// SPDX-License-Identifier: MIT
#pragma once

// A puzzle's difficulty for a person: from its explained path, the hardest
// rule it needs and whether it needs suppositions; where it does, what a
// person could have used instead.

#include <array>
#include <string_view>
#include <vector>

#include "compose/explain/grid.h"
#include "compose/explain/step.h"

namespace zig::compose::explain {

inline constexpr int kLevelCount = 5;

struct PathSummary {
  std::array<int, kStepRuleCount> stepsPerRule = {};
  int trials = 0;      // suppositions of level one on the path (not inside others)
  int deepTrials = 0;  // suppositions of level two
  int depth = 0;       // 0 without trials, 1 with, 2 with suppositions inside
  Rule hardest = Rule::kClueOne;
  int steps = 0;
};

PathSummary Summarize(const std::vector<Step>& steps);

// 1..5 (see LevelName) for the path explained from `start`.
int LevelOf(const Grid& start, const PathSummary& summary);

// 3..5 for a puzzle the rules alone do not finish: what a person gets from
// `start` with the techniques beyond them (techniques.h). It rates a path
// with suppositions, and one that the rules and suppositions cannot finish.
int LevelByTechniques(const Grid& start);

// "Easy", "Medium", "Hard", "Very hard", "Fiendish".
std::string_view LevelName(int level);
// "易しい", "普通", "難しい", "とても難しい", "超難問".
std::string_view LevelNameJapanese(int level);

}  // namespace zig::compose::explain
