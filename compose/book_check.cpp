#include "compose/book_check.h"

namespace zig::compose {

BookCheck CheckForBook(const PuzzleState& puzzle, const Deadline& deadline) {
  const Assessment assessment = Assess(puzzle, deadline);
  BookCheck check;
  const auto& found = assessment.search.solutions;
  if (found.size() >= 2) {
    check.verdict = BookVerdict::kSeveral;
  } else if (!assessment.search.finished) {
    check.verdict = BookVerdict::kUnknown;
  } else if (found.empty()) {
    check.verdict = BookVerdict::kNone;
  } else {
    check.verdict = BookVerdict::kUnique;
    check.solution = found.front();
  }
  check.grade = assessment.grade;
  return check;
}

std::string_view GradeWords(Grade grade) {
  switch (grade) {
    case Grade::kSweeps:
      return "推論だけ";
    case Grade::kTrials:
      return "仮置き1段";
    case Grade::kDeep:
      return "仮置き2段";
    case Grade::kBeyond:
      return "自動解答で解けない";
    case Grade::kSeveral:
    case Grade::kNone:
      break;
  }
  return {};
}

}  // namespace zig::compose
