// SPDX-License-Identifier: MIT
#include "compose/book_check.h"

namespace zig::compose {

// Examines the clues and keeps the parts a book needs; the grade's wording is looked up
// separately. The solution and the cutoff are each filled for one verdict, so a caller must test
// verdict before using solution, which is otherwise a default Field.
BookCheck CheckForBook(const PuzzleState& puzzle, const Deadline& deadline) {
  ExamineOptions options;
  options.deadline = deadline;
  const Examination examination = Examine(puzzle, options);
  BookCheck check;
  check.verdict = examination.verdict;
  if (examination.verdict == Verdict::kUnique) check.solution = examination.solutions.front();
  if (examination.verdict == Verdict::kUnknown) check.cutoff = examination.count.Why();
  check.grade = examination.grade;
  return check;
}

std::string_view GradeWords(Grade grade, DisplayLanguage language) {
  const bool english = language == DisplayLanguage::English;
  switch (grade) {
    case Grade::kSweeps:
      return english ? "Deduction only" : "推論だけ";
    case Grade::kTrials:
      return english ? "One trial" : "仮置き1段";
    case Grade::kDeep:
      return english ? "Two trials" : "仮置き2段";
    case Grade::kBeyond:
      return english ? "Beyond auto solve" : "自動解答で解けない";
    case Grade::kSeveral:
    case Grade::kNone:
      break;
  }
  // Grades without wording end here, and the caller gets an empty view.
  return {};
}

}  // namespace zig::compose
