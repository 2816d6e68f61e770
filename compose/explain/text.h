// SPDX-License-Identifier: MIT
#pragma once

// What a step says to a person: a line of plain English for the command
// line, a short sentence for the window's status area in the language the
// window shows.

#include <string>
#include <vector>

#include "compose/explain/step.h"
#include "core/display_language.h"

namespace zig::compose::explain {

// "r3c5": rows and columns counted from 1, as a person reads the field.
std::string CellName(CellAt cell);

// One line: "r3c5 = 7: the only place for 7 in row 3".
std::string DescribeStep(const Step& step);

// The step's line and, for a trial, its chain below it, each level indented
// by two more spaces.
void DescribeWithChain(const Step& step, int indent, std::vector<std::string>& lines);

// Which rule applies where: "3列目: 7 を置けるのはここだけ", in English
// "column 3: the only place for 7".
std::string HintRuleText(const Step& step, DisplayLanguage language = DisplayLanguage::Japanese);
// What it concludes: "3行5列に 7" or "3行5列から 5, 6 を除く", in English
// "row 3, column 5 holds 7" or "row 3, column 5: not 5, 6".
std::string HintConclusionText(const Step& step,
                               DisplayLanguage language = DisplayLanguage::Japanese);

}  // namespace zig::compose::explain
