// SPDX-License-Identifier: MIT
// check FILE: what the clues admit, the grade, and the towers in the field.

#include "cli/commands/check_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "cli/command.h"
#include "cli/commands/generate_command.h"
#include "cli/file_reports.h"
#include "cli/messages.h"
#include "cli/number_options.h"
#include "cli/puzzle_input.h"
#include "compose/clue_minimality.h"
#include "compose/deadline.h"
#include "compose/examine.h"
#include "compose/explain/level.h"
#include "compose/sat_engine.h"
#include "core/sides.h"
#include "io/data_file.h"

namespace zig::cli {
namespace {

using Json = nlohmann::ordered_json;
using compose::Examination;
using compose::Verdict;

// --time bounds all of it: the count, the grading solve and the clues.
Examination ExamineForCheck(const PuzzleState& puzzle, const CheckOptions& options,
                            const compose::Deadline& deadline) {
  // The clue check is asked for only with --clues, the level always. All parts draw on the one
  // deadline, so a slow count leaves less time for the rest.
  compose::ExamineOptions examine;
  examine.deadline = deadline;
  examine.redundantClues = options.clues;
  examine.level = true;
  return compose::Examine(puzzle, examine);
}

// With --clues: what "minimal" means for the clues, as the generator says
// it; unknown where the clue check or the grade is.
compose::ClueMinimality MinimalityOf(const PuzzleState& puzzle, const Examination& examination,
                                     const compose::Deadline& deadline) {
  compose::ClueMinimality minimality;
  if (!examination.redundant || !examination.redundant->finished) return minimality;
  // The number of clues that can go, one at a time, with the solution staying the only one; 0
  // means the puzzle is minimal in that sense.
  minimality.uniqueRemovable = static_cast<int>(examination.redundant->clues.size());
  // Whether a removal keeps the grade can be asked only when the grade is known. The count tries
  // just the clues already found removable, in whatever time the examination has left.
  if (examination.grade) {
    minimality.gradeRemovable = compose::CountGradeKeeping(puzzle, examination.redundant->clues,
                                                           *examination.grade, deadline);
  }
  return minimality;
}

// Why the first part of the report that is unknown is so; nothing when
// everything was decided.
std::optional<compose::Cutoff> Reason(const Examination& examination) {
  return examination.Whole().Why();
}

// What stands in the way of an answer, for the message on standard error.
std::string ReasonText(compose::Cutoff reason) {
  // Each phrase stops just before its noun, which RunCheck adds: "time is up before the" becomes
  // "time is up before the verdict (see --time)". A new phrase must end the same way.
  switch (reason) {
    case compose::Cutoff::kTime:
      return "time is up before the";
    case compose::Cutoff::kStopped:
      return "stopped before the";
    case compose::Cutoff::kEngineMissing:
      return std::string("the SAT engine (") + compose::kSatModuleFile +
             " among the program's modules) is missing or broken, which leaves open the";
    case compose::Cutoff::kMemory:
      return "memory ran out before the";
  }
  return {};
}

// Both reports use this, so a grade that was not reached reads "unknown" in JSON too, where other
// undecided values are null.
std::string GradeText(const Examination& examination) {
  return examination.grade ? std::string(compose::GradeName(*examination.grade)) : "unknown";
}

// The field as show --json writes it: rows from the top, each left to right.
Json FieldJson(const compose::Field& field) {
  Json rows = Json::array();
  for (int r = 0; r < field.n; ++r) {
    Json row = Json::array();
    // Heights are stored by column, then row, so the outer loop over r with c first in the index
    // turns them into rows. On a board of size 4 the first row is height[0][0], height[1][0],
    // height[2][0], height[3][0].
    for (int c = 0; c < field.n; ++c) row.push_back(field.height[c][r]);
    rows.push_back(row);
  }
  return rows;
}

// The check of the towers in the field. When nothing is wrong, clashes and brokenClues are empty
// arrays, not null, so a script can loop over them without a test.
Json AnswerJson(const compose::AnswerCheck& answer) {
  Json clashes = Json::array();
  for (const compose::Clash& clash : answer.clashes) {
    clashes.push_back({{"line", clash.inColumn ? "column" : "row"},
                       {"index", clash.line},
                       {"height", clash.height}});
  }
  Json broken = Json::array();
  for (const compose::BrokenClue& clue : answer.brokenClues) {
    broken.push_back({{"side", SideName(clue.side)},
                      {"index", clue.line},
                      {"clue", clue.clue},
                      {"seen", clue.seen}});
  }
  Json out = {{"clashes", clashes}, {"brokenClues", broken}, {"complete", answer.complete}};
  // Three answers are possible: true, false, and null when the agreement is not known. Testing the
  // optional without reading its value would turn a "no" into a "yes".
  out["agreesWithSolution"] =
      answer.agreesWithSolution ? Json(*answer.agreesWithSolution) : Json(nullptr);
  return out;
}

// "redundant", "minimal", "gradeKeeping" and "minimality" of --clues: null
// unless the verdict is unique and the check finished.
void CluesJson(const Examination& examination, const compose::ClueMinimality& minimality,
               Json& out) {
  // All four keys are written even when unknown, so that with --clues the object has the same keys
  // for every verdict. MinimalityOf makes the same test and returns a default result in this case.
  if (!examination.redundant || !examination.redundant->finished) {
    out["redundant"] = nullptr;
    out["minimal"] = nullptr;
    out["gradeKeeping"] = nullptr;
    out["minimality"] = nullptr;
    return;
  }
  Json clues = Json::array();
  const std::vector<compose::ClueAt>& found = examination.redundant->clues;
  for (const compose::ClueAt& clue : found)
    clues.push_back({{"side", SideName(clue.side)}, {"index", clue.line}});
  out["redundant"] = clues;
  // Valid only because the check has finished: an empty list from a check cut short would not
  // prove that every clue is needed.
  out["minimal"] = found.empty();
  // A negative count stands for unknown and becomes null, while 0 is a real answer: no clue can go
  // with the grade kept.
  out["gradeKeeping"] =
      minimality.gradeRemovable >= 0 ? Json(minimality.gradeRemovable) : Json(nullptr);
  out["minimality"] = compose::MinimalityWords(minimality);
}

// For a unique verdict, and for an unknown one, which leaves the clues open
// too.
std::string CluesText(const Examination& examination, const compose::ClueMinimality& minimality) {
  if (examination.verdict != Verdict::kUnique && examination.verdict != Verdict::kUnknown)
    return "";
  // Reached with a unique verdict whose clue check did not finish, or with an unknown verdict. For
  // none and several the text has no clue lines at all, where the JSON has nulls.
  if (!examination.redundant || !examination.redundant->finished)
    return "redundant clues: unknown\nminimal: unknown\n";
  const std::vector<compose::ClueAt>& found = examination.redundant->clues;
  std::string text = "redundant clues:";
  if (found.empty()) text += " none";
  for (const compose::ClueAt& clue : found) {
    // The address tells the first clue from the later ones, which get a comma in front. This works
    // only while the loop takes its elements by reference; a copy would never be the front
    // element.
    text += std::string(&clue == &found.front() ? " " : ", ") + SideName(clue.side) + " " +
            std::to_string(clue.line);
  }
  return text + "\nminimal: " + (found.empty() ? "yes" : "no") + " (" +
         compose::MinimalityWords(minimality) + ")\n";
}

// The JSON type keeps keys in the order they are added, so the order of these statements is the
// order in the output. Undecided values are null rather than left out; only the clue keys depend
// on an option.
std::string JsonReport(const Examination& examination, const compose::ClueMinimality& minimality,
                       const CheckOptions& options) {
  const std::vector<compose::Field>& solutions = examination.solutions;
  // Guards solutions[0]: only these two verdicts come with a solution to show. A verdict of
  // several must bring two, since "second" reads solutions[1].
  const bool decided =
      examination.verdict == Verdict::kUnique || examination.verdict == Verdict::kSeveral;
  const std::optional<compose::Cutoff> reason = Reason(examination);
  Json out;
  out["verdict"] = compose::VerdictName(examination.verdict);
  out["grade"] = GradeText(examination);
  out["propagations"] = examination.propagations ? Json(*examination.propagations) : Json(nullptr);
  out["reason"] = reason ? Json(std::string(compose::CutoffName(*reason))) : Json(nullptr);
  out["level"] = examination.level ? Json(*examination.level) : Json(nullptr);
  out["level_name"] = examination.level
                          ? Json(std::string(compose::explain::LevelName(*examination.level)))
                          : Json(nullptr);
  out["solution"] = decided ? FieldJson(solutions[0]) : Json(nullptr);
  out["second"] =
      examination.verdict == Verdict::kSeveral ? FieldJson(solutions[1]) : Json(nullptr);
  // The first cell where the two solutions differ, with the height each has there.
  if (examination.mark) {
    const compose::OtherSolutionMark& mark = *examination.mark;
    out["differ"] = {{"column", mark.column},
                     {"row", mark.row},
                     {"first", mark.firstHeight},
                     {"second", mark.height}};
  } else {
    out["differ"] = nullptr;
  }
  out["answer"] = AnswerJson(examination.answer);
  if (options.clues) CluesJson(examination, minimality, out);
  return out.dump(2) + "\n";
}

std::string FieldText(const compose::Field& field) {
  std::string text;
  for (int r = 0; r < field.n; ++r) {
    for (int c = 0; c < field.n; ++c) {
      const std::string height = std::to_string(field.height[c][r]);
      // Pads each height to three characters: 7 becomes two spaces and 7, 12 one space and 12. The
      // subtraction is unsigned, so a height must not have more than three digits.
      text += std::string(3 - height.size(), ' ') + height;
    }
    text += "\n";
  }
  return text;
}

// The same facts as JsonReport, as lines for a reader. The two are written separately, so a new
// value has to be added to both.
std::string TextReport(const Examination& examination, const compose::ClueMinimality& minimality,
                       const CheckOptions& options) {
  const std::vector<compose::Field>& solutions = examination.solutions;
  std::ostringstream out;
  out << "verdict: " << compose::VerdictName(examination.verdict) << "\n";
  out << "grade: " << GradeText(examination) << "\n";
  out << "propagations: "
      << (examination.propagations ? std::to_string(*examination.propagations)
                                   : std::string("unknown"))
      << "\n";
  if (const std::optional<compose::Cutoff> reason = Reason(examination))
    out << "reason: " << compose::CutoffName(*reason) << "\n";
  // Unlike the grade and the propagations, which read "unknown", a missing level has no line here.
  if (examination.level) {
    out << "level: " << *examination.level << " " << compose::explain::LevelName(*examination.level)
        << "\n";
  }
  // A solution is printed under a heading that depends on the verdict. With none or unknown there
  // is no block at all, and solutions is not touched.
  if (examination.verdict == Verdict::kUnique) out << "solution:\n" << FieldText(solutions[0]);
  if (examination.verdict == Verdict::kSeveral) {
    out << "first solution:\n" << FieldText(solutions[0]);
    out << "second solution:\n" << FieldText(solutions[1]);
    if (examination.mark) {
      const compose::OtherSolutionMark& mark = *examination.mark;
      out << "first difference: column " << mark.column << " row " << mark.row << " ("
          << mark.firstHeight << " or " << mark.height << ")\n";
    }
  }
  const compose::AnswerCheck& answer = examination.answer;
  out << "field:\n";
  out << "  clashes:";
  if (answer.clashes.empty()) out << " none";
  for (const compose::Clash& clash : answer.clashes) {
    // Entries are parted by commas, with the first one recognised by its address. A column 2 with
    // two towers of height 3 reads "column 2 holds 3 twice".
    out << (&clash == &answer.clashes.front() ? " " : ", ") << (clash.inColumn ? "column " : "row ")
        << clash.line << " holds " << clash.height << " twice";
  }
  out << "\n  broken clues:";
  if (answer.brokenClues.empty()) out << " none";
  for (const compose::BrokenClue& clue : answer.brokenClues) {
    out << (&clue == &answer.brokenClues.front() ? " " : ", ") << SideName(clue.side) << " "
        << clue.line << " clue " << clue.clue << " sees " << clue.seen;
  }
  out << "\n  complete: " << (answer.complete ? "yes" : "no") << "\n";
  // The outer test asks whether the agreement is known, the inner one what it is, so "no" and
  // "unknown" stay apart.
  out << "  agrees with the solution: "
      << (answer.agreesWithSolution ? (*answer.agreesWithSolution ? "yes" : "no") : "unknown")
      << "\n";
  if (options.clues) out << CluesText(examination, minimality);
  return out.str();
}

}  // namespace

int RunCheck(const PuzzleState& puzzle, const CheckOptions& options, std::ostream& out,
             std::ostream& err) {
  // The clock starts here, once for the examination and the clue count after it. If 55 of 60
  // seconds go into the examination, MinimalityOf has 5 left.
  const compose::Deadline deadline = compose::Deadline::AfterSeconds(options.seconds);
  const Examination examination = ExamineForCheck(puzzle, options, deadline);
  const compose::ClueMinimality minimality =
      options.clues ? MinimalityOf(puzzle, examination, deadline) : compose::ClueMinimality{};
  // With --mark -o - the marked file is the output; the report would
  // corrupt it.
  const bool markedOnOut = options.markOutput == "-";
  // Without --mark the optional is empty, which never equals "-", so the report is printed.
  if (!markedOnOut) {
    out << (options.json ? JsonReport(examination, minimality, options)
                         : TextReport(examination, minimality, options));
    // Puts the report out before the message that may follow on err, so the two appear in order
    // when they share a terminal.
    out.flush();
  }
  // A script must tell an unknown verdict from a decided one; a grade or
  // clues left unknown beside a decided verdict are told, not failed.
  const bool verdictUnknown = examination.verdict == Verdict::kUnknown;
  // Despite its name this is the exit code, kept for the returns below unless writing the marked
  // file fails.
  const int decided = verdictUnknown ? kExitTimeUp : kExitOk;
  // The message is also given when the exit code is kExitOk. It then speaks of the "whole answer",
  // because the verdict itself is known. The hint about --time goes only with a time cutoff, where
  // a larger bound can help.
  if (const std::optional<compose::Cutoff> reason = Reason(examination)) {
    err << "zigguret-cli: " << ReasonText(*reason) << " "
        << (verdictUnknown ? "verdict" : "whole answer")
        << (*reason == compose::Cutoff::kTime ? " (see --time)" : "") << "\n";
  }
  if (!options.markOutput) return decided;
  // The caller's puzzle is const, so the status is changed on a copy.
  PuzzleState marked = puzzle;
  if (examination.verdict == Verdict::kSeveral) marked.status = STATUS_OTHER_SOLUTION;
  if (markedOnOut) {
    // A failed write to standard output is told, with its reason, when the
    // run ends.
    out << EncodeDataFile(marked) << std::flush;
    return decided;
  }
  const IoResult result = SaveDataFile(marked, *options.markOutput);
  if (!result.ok) {
    err << "zigguret-cli: " << *options.markOutput << ": " << result.message << "\n";
    // A failed write outweighs an unknown verdict: the exit code is then kExitWriteFailed, not
    // kExitTimeUp.
    return kExitWriteFailed;
  }
  return decided;
}

int RunCheck(const PuzzleState& puzzle, bool json, std::ostream& out) {
  // The short form keeps the other defaults: 60 seconds, no clue check and no marked file.
  CheckOptions options;
  options.json = json;
  return RunCheck(puzzle, options, out, std::cerr);
}

namespace {

struct CheckArguments {
  std::vector<std::string> files;
  JsonForm json;
  std::string out;
  // Both pointers are null until AddCheckCommand sets them, and RunCheckCommand uses them without
  // a test. They belong to the parser, which must still exist when the command runs.
  CLI::Option* outOption = nullptr;
  CLI::Option* markOption = nullptr;
  bool mark = false;
  CheckOptions options;
};

int RunCheckCommand(const CheckArguments& arguments) {
  // True when exactly one of the two was given; both or neither pass. The count tells whether the
  // option was on the command line, whatever its value.
  if ((arguments.markOption->count() > 0) != (arguments.outOption->count() > 0)) {
    return UsageError("--mark and -o go together");
  }
  // Every file would write its marked puzzle to the same place, so only one is allowed.
  if (arguments.markOption->count() > 0 && arguments.files.size() > 1) {
    return UsageError("--mark -o writes one puzzle; give one FILE with it");
  }
  // A copy, because the arguments are const here. The JSON choice and the mark target are parsed
  // into other fields and join the options only now; markOutput stays empty without --mark.
  CheckOptions options = arguments.options;
  options.json = arguments.json.Wanted();
  if (arguments.markOption->count() > 0) options.markOutput = arguments.out;
  // RunCheck makes its own deadline on each call, so --time bounds each file and not the whole
  // list. A file that cannot be loaded gives its own exit code and no check.
  return ReportEachFile(arguments.files, arguments.json,
                        [&](const std::string& file, std::ostream& out) {
                          int exitCode = kExitOk;
                          const auto puzzle = LoadPuzzle(file, exitCode);
                          if (!puzzle) return exitCode;
                          return RunCheck(*puzzle, options, out, std::cerr);
                        });
}

}  // namespace

Command AddCheckCommand(CLI::App& parser) {
  // Shared with the action in the returned Command, since the parser writes into these fields
  // after this function has returned.
  auto arguments = std::make_shared<CheckArguments>();
  CLI::App* app = parser.add_subcommand(
      "check",
      "Say whether the clues have no, one or several solutions (verdict none, unique or several), "
      "grade the puzzle by the solver's effort, and check the towers in the field. When the "
      "verdict cannot be decided (the time runs out, the SAT engine is missing, memory runs "
      "out) it is unknown, with the reason, and the exit status 3; a decided verdict with an "
      "unknown grade exits 0.");
  AddFileOperands(*app, arguments->files);
  AddJsonOptions(*app, arguments->json, "print one JSON object a file");
  app->add_flag("--clues", arguments->options.clues,
                "for a unique puzzle: the clues that can go one at a time, and whether it is "
                "minimal");
  // The option itself is kept, not just its value, so that RunCheckCommand can ask whether it was
  // given.
  arguments->markOption =
      app->add_flag("--mark", arguments->mark,
                    "with -o: write the puzzle with the other-solution status when it has several");
  arguments->outOption =
      app->add_option("-o,--output", arguments->out, "where --mark writes the puzzle")
          ->type_name("OUT.zgt");
  app->add_option("--time", arguments->options.seconds, "bound of the whole check, seconds")
      ->check(Seconds())
      ->capture_default_str();
  return {app, [arguments] { return RunCheckCommand(*arguments); }};
}

}  // namespace zig::cli
