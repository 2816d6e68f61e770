// SPDX-License-Identifier: MIT
#include "compose/answer_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

// Flattens an answer check into one line of text, so that each table case can state the whole
// verdict as a string: clashes first, then broken clues, completeness and agreement. The test lays
// each case's rows over the example's clues, calls CheckAnswer with or without the known solution,
// and compares the text.
std::string Describe(const compose::AnswerCheck& check) {
  std::string text;
  for (const compose::Clash& clash : check.clashes) {
    text += std::string(clash.inColumn ? "column " : "row ") + std::to_string(clash.line) +
            " has " + std::to_string(clash.height) + " twice; ";
  }
  for (const compose::BrokenClue& broken : check.brokenClues) {
    text += std::string(SideName(broken.side)) + " " + std::to_string(broken.line) + " clue " +
            std::to_string(broken.clue) + " sees " + std::to_string(broken.seen) + "; ";
  }
  text += check.complete ? "complete" : "incomplete";
  // Agreement is absent when no solution was given, and then nothing is added.
  if (check.agreesWithSolution.has_value())
    text += *check.agreesWithSolution ? ", agrees" : ", disagrees";
  return text;
}

TEST(AnswerCheck, JudgesTheTowersInTheField) {
  // The rules picture's example and its solution 4321 / 3412 / 1243 / 2134.
  const SideClues example = {
      .top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}};
  const compose::Field solution = FieldFromRows(4, "4321 / 3412 / 1243 / 2134");
  struct Case {
    const char* name;
    std::string rows;
    bool knowSolution;
    std::string expected;
    // In the case that sets it to 2, row 1234 shows all 4 towers from the left and breaks the
    // clue.
    int leftClueOfRow0 = 0;  // the example has none there
  };
  // Clues are judged on full lines only, so the empty field breaks none. In "full but wrong",
  // column 0 read from the bottom is 1234 and shows 4 towers against clue 3, while row 2 is 2143
  // and shows 2 against 3. The 9 leaves its field incomplete, yet still disagrees.
  const Case cases[] = {
      {"empty field", ".... / .... / .... / ....", true, "incomplete, agrees"},
      {"the solution", "4321 / 3412 / 1243 / 2134", true, "complete, agrees"},
      {"a right tower so far", ".... / ..1. / .... / ....", true, "incomplete, agrees"},
      {"a wrong tower so far", "3... / .... / .... / ....", true, "incomplete, disagrees"},
      {"without a known solution", "3... / .... / .... / ....", false, "incomplete"},
      {"a height twice in a column and a row", "4... / 4... / .... / ..44", true,
       "column 0 has 4 twice; row 3 has 4 twice; incomplete, disagrees"},
      {"a full line breaking its clue", "1234 / .... / .... / ....", false,
       "left 0 clue 2 sees 4; incomplete", 2},
      {"full but wrong", "4321 / 3412 / 2143 / 1234", true,
       "bottom 0 clue 3 sees 4; left 2 clue 3 sees 2; complete, disagrees"},
      {"a tower out of range counts as none", "9321 / 3412 / 1243 / 2134", true,
       "incomplete, disagrees"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for every case, so towers and the changed clue do not carry over.
    PuzzleState puzzle = CluePuzzle(4, example);
    puzzle.leftLines[0].clue = static_cast<std::int8_t>(c.leftClueOfRow0);
    PutRows(puzzle, c.rows);
    const std::optional<compose::Field> known =
        c.knowSolution ? std::optional<compose::Field>(solution) : std::nullopt;
    EXPECT_EQ(Describe(compose::CheckAnswer(puzzle, known)), c.expected);
  }
}

}  // namespace
}  // namespace zig::test
