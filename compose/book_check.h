// SPDX-License-Identifier: MIT
#pragma once

// What a puzzle book needs to know of each puzzle: its only solution, to
// print at the back, and how hard it is, for the line above it. Both the
// window and the command line ask here.

#include <optional>
#include <string_view>

#include "compose/completion.h"
#include "compose/deadline.h"
#include "compose/examine.h"
#include "compose/field.h"
#include "compose/grade.h"
#include "core/display_language.h"
#include "core/puzzle_state.h"

namespace zig::compose {

struct BookCheck {
  Verdict verdict = Verdict::kUnknown;  // Examine's
  Field solution;                       // only for kUnique
  std::optional<Grade> grade;           // the difficulty, where the check knows it
  std::optional<Cutoff> cutoff;         // for kUnknown: what cut the count short
};

// The composer's check of the clues (Examine): their solutions up to two
// and the grade by the solver.
BookCheck CheckForBook(const PuzzleState& puzzle, const Deadline& deadline);

// The difficulty in the words of the generator's dialog: "推論だけ",
// "仮置き1段", "仮置き2段", "自動解答で解けない" ("Deduction only", "One
// trial", "Two trials", "Beyond auto solve"); empty for several or none.
std::string_view GradeWords(Grade grade, DisplayLanguage language = DisplayLanguage::Japanese);

}  // namespace zig::compose
