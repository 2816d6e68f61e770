// SPDX-License-Identifier: MIT
#pragma once

// One check of a puzzle, the same for the window and the command line: what
// the clues admit, how hard the solver finds them, which clues could go,
// where two solutions part, and how the towers in the field stand. Every
// part says whether it came to its answer, and if not, why; the callers
// make their messages from it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "compose/answer_check.h"
#include "compose/completion.h"
#include "compose/deadline.h"
#include "compose/field.h"
#include "compose/grade.h"
#include "compose/other_solution_mark.h"
#include "compose/redundant_clues.h"
#include "core/puzzle_state.h"

namespace zig::compose {

// What the clues admit; unknown when the count was cut short.
enum class Verdict { kNone, kUnique, kSeveral, kUnknown };

// "none", "unique", "several", "unknown".
std::string_view VerdictName(Verdict verdict);

struct ExamineOptions {
  // Bounds all of it, one part after the other; its stop flag ends it early.
  Deadline deadline = Deadline::Never();
  // The solver's run on the clues, for the grade and its propagations.
  bool grade = true;
  // With one solution: the clues that could go, each on its own.
  bool redundantClues = false;
  // With one solution: the level of its explained path (explain/level.h).
  bool level = false;
};

struct Examination {
  Verdict verdict = Verdict::kUnknown;
  Completion count = Completion::Finished();  // of the count behind the verdict
  // Up to two solutions in the order found: the only one when unique, two
  // different ones when several; those found so far when unknown.
  std::vector<Field> solutions;
  // Where the first two solutions part, with several.
  std::optional<OtherSolutionMark> mark;

  // Of the grade: none and several follow from the verdict; unique needs
  // the solver's run. Unset when the verdict is unknown or the run was cut
  // short, or when not asked for.
  std::optional<Grade> grade;
  std::optional<std::uint32_t> propagations;  // of the solver's run on the clues
  Completion solve = Completion::Finished();  // of that run
  // A human difficulty level, for an explanation of the solving steps to
  // fill in; unset until one does.
  std::optional<int> level;

  // With redundantClues asked for and one solution; its completion says
  // whether every clue was tried.
  std::optional<RedundantClues> redundant;

  AnswerCheck answer;  // the towers in the field, against the only solution when unique

  // The first part asked for that fell short, and why; finished when every
  // part came to its answer.
  Completion Whole() const;
};

Examination Examine(const PuzzleState& puzzle, const ExamineOptions& options = {});

}  // namespace zig::compose
