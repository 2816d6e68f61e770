#include "compose/book_check.h"

#include "compose/examine.h"

namespace zig::compose {

BookCheck CheckForBook(const PuzzleState& puzzle, const Deadline& deadline) {
  ExamineOptions options;
  options.deadline = deadline;
  const Examination examination = Examine(puzzle, options);
  BookCheck check;
  switch (examination.verdict) {
    case Verdict::kUnique:
      check.verdict = BookVerdict::kUnique;
      check.solution = examination.solutions.front();
      break;
    case Verdict::kSeveral:
      check.verdict = BookVerdict::kSeveral;
      break;
    case Verdict::kNone:
      check.verdict = BookVerdict::kNone;
      break;
    case Verdict::kUnknown:
      check.verdict = BookVerdict::kUnknown;
      check.cutoff = examination.count.Why();
      break;
  }
  check.grade = examination.grade;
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
