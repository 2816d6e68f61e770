// SPDX-License-Identifier: MIT
#include "cli/commands/check_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/commands/generate_command.h"
#include "compose/generator.h"
#include "io/data_file.h"
#include "tests/compose/compose_test_support.h"
#include "tests/support/all_solutions.h"

namespace zig::test {
namespace {

using Json = nlohmann::ordered_json;

// Zero means no clue in that place. The only solution, by rows, is 4321 / 3412 / 1243 / 2134.
// Column 1 read from the top is 3, 4, 2, 1, where only 3 and 4 are seen, hence the top clue 2 at
// index 1.
const SideClues kExample = {
    .top = {0, 2, 0, 4}, .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}};
// The example without its top clues: two solutions, first differing in
// column 1, row 0.
const SideClues kTwoSolutions = {
    .bottom = {3, 0, 2, 0}, .left = {0, 2, 3, 0}, .right = {0, 2, 0, 0}};

// For puzzles whose verdict is decided: an exit status other than 0 fails the test. It fails
// without stopping, since a function that returns a value cannot use ASSERT; output that is not
// JSON then throws in the parse.
Json CheckJson(const PuzzleState& puzzle) {
  std::ostringstream out;
  EXPECT_EQ(cli::RunCheck(puzzle, true, out), 0);
  return Json::parse(out.str());
}

TEST(CheckCommand, JsonNamesVerdictGradeSolutionsAndAnswer) {
  struct Case {
    const char* name;
    SideClues clues;
    // Heights already filled in, row by row from the top, with a dot for an empty cell.
    std::string rows;
    const char* verdict;
    const char* grade;
    // Whether the answer can be compared with a solution at all; with several solutions or none
    // the field is null, not false.
    bool agreesKnown;
  };
  // The first grid holds two 4s that both stand in the unique solution, so it agrees though
  // unfinished. In the last case a 1 at both ends of column 0 would need the height 4 in its top
  // and its bottom cell at once, so there is no solution.
  const Case cases[] = {
      {"unique", kExample, "4... / .... / .... / ...4", "unique", "sweeps", true},
      {"several", kTwoSolutions, ".... / .... / .... / ....", "several", "several", false},
      {"none", {.top = {1}, .bottom = {1}}, ".... / .... / .... / ....", "none", "none", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleState puzzle = CluePuzzle(4, c.clues);
    PutRows(puzzle, c.rows);
    const Json json = CheckJson(puzzle);
    // The ordered JSON type keeps the keys as they were written, so this comparison fixes their
    // order as well as their names. A new or moved field in the report has to be entered here too.
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"verdict", "grade", "propagations", "reason", "level",
                                        "level_name", "solution", "second", "differ", "answer"}));
    // Only a unique puzzle has a path to rate.
    EXPECT_EQ(json["level"].is_null(), std::string(c.verdict) != "unique");
    EXPECT_EQ(json["verdict"], c.verdict);
    EXPECT_TRUE(json["reason"].is_null());
    EXPECT_EQ(json["grade"], c.grade);
    EXPECT_TRUE(json["propagations"].is_number_unsigned());
    // One solution is shown for every verdict but none; the second one and the place where the two
    // differ come only with several.
    const bool several = std::string(c.verdict) == "several";
    EXPECT_EQ(json["solution"].is_null(), std::string(c.verdict) == "none");
    EXPECT_EQ(json["second"].is_null(), !several);
    EXPECT_EQ(json["differ"].is_null(), !several);
    const Json& answer = json["answer"];
    EXPECT_TRUE(answer["clashes"].is_array());
    EXPECT_TRUE(answer["brokenClues"].is_array());
    EXPECT_EQ(answer["complete"], false);
    EXPECT_EQ(answer["agreesWithSolution"].is_null(), !c.agreesKnown);
  }
}

// Solutions are indexed [row][column]. The expected grid is not symmetric (row 0 is 4321, column 0
// is 4, 3, 1, 2), so a report with rows and columns swapped would fail.
TEST(CheckCommand, JsonFieldsReadRowByRow) {
  const Json unique = CheckJson(CluePuzzle(4, kExample));
  EXPECT_EQ(unique["solution"], Json::parse("[[4,3,2,1],[3,4,1,2],[1,2,4,3],[2,1,3,4]]"));
  // No heights were put into this puzzle: empty cells do not count against agreement.
  EXPECT_EQ(unique["answer"]["agreesWithSolution"], true);

  const Json several = CheckJson(CluePuzzle(4, kTwoSolutions));
  EXPECT_EQ(several["differ"]["column"], 1);
  EXPECT_EQ(several["differ"]["row"], 0);
  EXPECT_NE(several["solution"], several["second"]);
  // The differing cell is column 1, row 0, so it is read as [0][1]; "first" and "second" hold the
  // heights that the two solutions have there.
  EXPECT_EQ(several["solution"][0][1], several["differ"]["first"]);
  EXPECT_EQ(several["second"][0][1], several["differ"]["second"]);

  // Column 0 gets a 1 in rows 0 and 1, which makes exactly one clash, reported by line, index and
  // height. Row 0 starts with 1 where the solution has 4, so the answer disagrees as well.
  PuzzleState clashing = CluePuzzle(4, kExample);
  PutRows(clashing, "1234 / 1... / .... / ....");
  const Json answer = CheckJson(clashing)["answer"];
  EXPECT_EQ(answer["clashes"].dump(), R"([{"line":"column","index":0,"height":1}])");
  EXPECT_EQ(answer["agreesWithSolution"], false);
}

// Writes a marked copy through markOutput and loads it again, to see which status the file carries
// and that the clues came through unchanged.
TEST(CheckCommand, MarkSetsOtherSolutionOnlyWhenThereAreSeveral) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zig-check-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  struct Case {
    SideClues clues;
    int statusBefore;
    int statusAfter;
  };
  // Only the puzzle with several solutions has its status changed. A unique puzzle keeps the
  // status it came with, even when that is already STATUS_OTHER_SOLUTION: marking does not clear
  // it.
  const Case cases[] = {{kTwoSolutions, STATUS_NONE, STATUS_OTHER_SOLUTION},
                        {kExample, STATUS_CANNOT_SOLVE, STATUS_CANNOT_SOLVE},
                        {kExample, STATUS_OTHER_SOLUTION, STATUS_OTHER_SOLUTION}};
  for (const Case& c : cases) {
    PuzzleState puzzle = CluePuzzle(4, c.clues);
    puzzle.status = static_cast<std::int8_t>(c.statusBefore);
    cli::CheckOptions options;
    options.markOutput = (folder / "marked.zgt").string();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(cli::RunCheck(puzzle, options, out, err), 0) << err.str();
    PuzzleState loaded{};
    ASSERT_TRUE(LoadDataFile(loaded, *options.markOutput).ok);
    EXPECT_EQ(loaded.status, c.statusAfter);
    EXPECT_EQ(CluesText(loaded), CluesText(puzzle));
  }
  std::filesystem::remove_all(folder);
}

// Like CheckJson, but through the options form, which can also ask for the clue analysis. It too
// expects exit status 0, so it does not suit a check that runs out of time.
Json CheckCluesJson(const PuzzleState& puzzle) {
  cli::CheckOptions options;
  options.json = true;
  options.clues = true;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(cli::RunCheck(puzzle, options, out, err), 0) << err.str();
  return Json::parse(out.str());
}

// check --clues against a count made the plain way: each clue taken away
// in turn, the solutions of the rest enumerated without the solver or the
// exact search. Generated puzzles with all their clues have many redundant
// ones, with minimal clues none.
TEST(CheckCommand, CluesMatchARemovalByRemovalCount) {
  struct Case {
    int n;
    compose::ClueAmount clues;
    std::uint64_t seed;
  };
  const Case cases[] = {
      {4, compose::ClueAmount::kAll, 1}, {4, compose::ClueAmount::kMinimal, 2},
      {5, compose::ClueAmount::kAll, 3}, {5, compose::ClueAmount::kMinimal, 4},
      {6, compose::ClueAmount::kAll, 5},
  };
  AllSolutions plain;
  for (const Case& c : cases) {
    compose::GenerateOptions options;
    options.n = c.n;
    options.clues = c.clues;
    options.seed = c.seed;
    // Two puzzles for sizes 4 and 5, a single one for size 6, where enumerating the solutions anew
    // for each clue costs the most.
    options.count = c.n < 6 ? 2 : 1;
    for (const compose::GeneratedPuzzle& made : compose::Generate(options).puzzles) {
      SCOPED_TRACE(CluesText(made.puzzle));
      Json expected = Json::array();
      // Clues are taken out of a copy; the puzzle handed to the check further down keeps all of
      // its own.
      PuzzleState work = made.puzzle;
      // The arrays are compared in order, so this walk, side by side in kSides order and by rising
      // index within a side, is also the order the report must use.
      for (Side side : kSides) {
        for (int i = 0; i < c.n; ++i) {
          std::int8_t& clue = SideLines(work, side)[i].clue;
          if (clue <= 0) continue;
          const std::int8_t kept = clue;
          clue = 0;
          // Taking a clue away can only add solutions. If there is still just one, the clue was
          // redundant.
          if (plain.Find(work, 2).size() == 1)
            expected.push_back({{"side", SideName(side)}, {"index", i}});
          // Put back before the next clue is tried, so each is judged with all the others present.
          // Two clues may each be redundant alone and yet not be removable together.
          clue = kept;
        }
      }
      const Json json = CheckCluesJson(made.puzzle);
      EXPECT_EQ(json["redundant"], expected);
      EXPECT_EQ(json["minimal"], expected.empty());
      if (c.clues == compose::ClueAmount::kMinimal) {
        EXPECT_TRUE(expected.empty());
      }
    }
  }
}

// With several solutions or none, redundancy has no meaning and both fields are null, though the
// exit status stays 0. For a unique puzzle the text report must name the same clues as the JSON
// one.
TEST(CheckCommand, CluesAnswerOnlyForAUniquePuzzle) {
  for (const SideClues& clues : {kTwoSolutions, SideClues{.top = {1}, .bottom = {1}}}) {
    const Json json = CheckCluesJson(CluePuzzle(4, clues));
    EXPECT_TRUE(json["redundant"].is_null());
    EXPECT_TRUE(json["minimal"].is_null());
  }
  // The worked example: the text names the redundant clues by side and index.
  cli::CheckOptions options;
  options.clues = true;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(cli::RunCheck(CluePuzzle(4, kExample), options, out, err), 0);
  const Json json = CheckCluesJson(CluePuzzle(4, kExample));
  std::string names;
  for (const Json& clue : json["redundant"]) {
    // The first name gets a leading space and later ones a comma, so clues top 1 and left 2 would
    // give " top 1, left 2", ready to follow the colon.
    names += std::string(names.empty() ? " " : ", ") + clue["side"].get<std::string>() + " " +
             std::to_string(clue["index"].get<int>());
  }
  EXPECT_NE(out.str().find("redundant clues:" + (names.empty() ? " none" : names) + "\n"),
            std::string::npos)
      << out.str();
  // The words the generator uses say what could still go.
  EXPECT_NE(out.str().find(std::string(json["minimal"] ? "minimal: yes (" : "minimal: no (") +
                           json["minimality"].get<std::string>() + ")\n"),
            std::string::npos)
      << out.str();
}

// --time bounds the whole check: whatever it cuts short reads unknown, with
// the reason. Only an unknown verdict makes the exit status 3; a grade left
// unknown beside a decided verdict is told on standard error.
TEST(CheckCommand, TimeUpLeavesUnknownAndOnlyAnUnknownVerdictExitsThree) {
  struct Case {
    const char* name;
    PuzzleState puzzle;
    const char* verdict;
    const char* grade;
    int exitCode;
    // Part of the message expected on standard error; it differs by whether the verdict itself was
    // reached.
    const char* told;
  };
  const Case cases[] = {
      // Decided before any branching, so the verdict comes even at no time;
      // the grading solve does not, which only a unique verdict needs.
      {"clues 1 at both ends of a column", CluePuzzle(4, {.top = {1}, .bottom = {1}}), "none",
       "none", 0, "time is up before the whole answer"},
      {"decided by the clues alone", CluePuzzle(4, kExample), "unique", "unknown", 0,
       "time is up before the whole answer"},
      {"no clues at 12", CluePuzzle(12), "unknown", "unknown", cli::kExitTimeUp,
       "time is up before the verdict"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cli::CheckOptions options;
    // Zero seconds means the time is up from the start, so the outcome does not depend on how fast
    // the machine is.
    options.seconds = 0;
    options.clues = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::RunCheck(c.puzzle, options, out, err), c.exitCode);
    // One search string across four lines also fixes their order and that nothing stands between
    // them. Propagations read unknown and the reason is time even where the verdict was decided.
    EXPECT_NE(out.str().find(std::string("verdict: ") + c.verdict + "\ngrade: " + c.grade +
                             "\npropagations: unknown\nreason: time\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(err.str().find(c.told), std::string::npos) << err.str();
    options.json = true;
    std::ostringstream json;
    EXPECT_EQ(cli::RunCheck(c.puzzle, options, json, err), c.exitCode);
    const Json report = Json::parse(json.str());
    EXPECT_EQ(report["verdict"], c.verdict);
    EXPECT_EQ(report["grade"], c.grade);
    // What the text calls unknown is null here for the count, while verdict and grade keep the
    // word.
    EXPECT_TRUE(report["propagations"].is_null());
    EXPECT_EQ(report["reason"], "time");
  }
}

TEST(GenerateCommand, WritesNumberedUniquePuzzlesIntoAFolder) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zig-generate-" + std::to_string(::getpid()));
  cli::GenerateCommandOptions options;
  options.n = 5;
  options.count = 3;
  options.seed = 9;
  options.seconds = kGenerateSeconds;
  // Neither this folder nor its parent is created beforehand; RunGenerate has to do it. The files
  // inside are numbered from 1 with three digits: puzzle-001.zgt to puzzle-003.zgt.
  options.output = (folder / "set").string();
  std::ostringstream err;
  ASSERT_EQ(cli::RunGenerate(options, err), 0) << err.str();
  for (int i = 1; i <= 3; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "puzzle-%03d.zgt", i);
    PuzzleState loaded{};
    ASSERT_TRUE(LoadDataFile(loaded, (folder / "set" / name).string()).ok) << name;
    EXPECT_EQ(loaded.mode, MODE_CREATE);
    std::ostringstream out;
    // The exit status is not looked at; the verdict in the JSON decides.
    cli::RunCheck(loaded, true, out);
    EXPECT_EQ(nlohmann::json::parse(out.str())["verdict"], "unique");
  }
  EXPECT_NE(err.str().find("puzzle 3/3"), std::string::npos) << err.str();

  // The same options again, now with no time at all and a single file as output: the run must end
  // with the time-up status, leave no file behind and say how many puzzles were written.
  options.n = 12;
  options.count = 1;
  options.seconds = 0;
  options.output = (folder / "late.zgt").string();
  std::ostringstream late;
  EXPECT_EQ(cli::RunGenerate(options, late), cli::kExitTimeUp);
  EXPECT_FALSE(std::filesystem::exists(folder / "late.zgt"));
  EXPECT_NE(late.str().find("0 of 1 puzzles written"), std::string::npos) << late.str();
  std::filesystem::remove_all(folder);
}

// The grade parser returns an optional within an optional. An empty outer one means the word was
// refused; a filled outer one with an empty inner one means any grade will do.
TEST(GenerateCommand, ReadsGradeAndClueOptions) {
  const auto any = cli::ParseGradeOption("any");
  ASSERT_TRUE(any.has_value());
  EXPECT_FALSE(any->has_value());
  EXPECT_EQ(cli::ParseGradeOption("deep"), std::optional<compose::Grade>(compose::Grade::kDeep));
  // A grade that the check can report, but not one that can be asked of the generator.
  EXPECT_FALSE(cli::ParseGradeOption("several").has_value());
  EXPECT_FALSE(cli::ParseGradeOption("hard").has_value());
  EXPECT_EQ(cli::ParseCluesOption("all"), compose::ClueAmount::kAll);
  EXPECT_FALSE(cli::ParseCluesOption("some").has_value());
}

}  // namespace
}  // namespace zig::test
