// SPDX-License-Identifier: MIT
#pragma once

// What a step says to a person: a line of plain English for the command
// line, a short Japanese sentence for the window's status area.

#include <string>
#include <vector>

#include "compose/explain/step.h"

namespace zig::compose::explain {

// "r3c5": rows and columns counted from 1, as a person reads the field.
std::string CellName(CellAt cell);

// One line: "r3c5 = 7: the only place for 7 in row 3".
std::string DescribeStep(const Step& step);

// The step's line and, for a trial, its chain below it, each level indented
// by two more spaces.
void DescribeWithChain(const Step& step, int indent, std::vector<std::string>& lines);

// Which rule applies where: "3列目: 7 を置けるのはここだけ".
std::string HintRuleText(const Step& step);
// What it concludes: "3行5列に 7" or "3行5列から 5, 6 を除く".
std::string HintConclusionText(const Step& step);

}  // namespace zig::compose::explain
