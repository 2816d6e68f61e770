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
#include "compose/answer_check.h"
#include "compose/deadline.h"
#include "compose/field.h"
#include "compose/grade.h"
#include "compose/redundant_clues.h"
#include "core/sides.h"
#include "io/data_file.h"

namespace zig::cli {
namespace {

using Json = nlohmann::ordered_json;

// What the clues admit; unknown when the search was cut short.
enum class Verdict { kNone, kUnique, kSeveral, kUnknown };

struct VerdictEntry {
  Verdict verdict;
  const char* name;
};
constexpr VerdictEntry kVerdicts[] = {
    {Verdict::kNone, "none"},
    {Verdict::kUnique, "unique"},
    {Verdict::kSeveral, "several"},
    {Verdict::kUnknown, "unknown"},
};

const char* VerdictName(Verdict verdict) {
  for (const VerdictEntry& entry : kVerdicts) {
    if (entry.verdict == verdict) return entry.name;
  }
  return "";
}

// What check reports, worked out once for both forms of output.
struct Findings {
  compose::Assessment assessment;
  compose::AnswerCheck answer;
  Verdict verdict = Verdict::kUnknown;
  std::optional<CellAt> differ;
  // With --clues and the verdict unique: the clues that can go one at a
  // time; unset when the time ran out first.
  std::optional<std::vector<compose::ClueAt>> redundant;
};

// --time bounds all of it: the count, the grading solve and the clues.
Findings Examine(const PuzzleState& puzzle, const CheckOptions& options) {
  Findings findings;
  const compose::Deadline deadline = compose::Deadline::AfterSeconds(options.seconds);
  findings.assessment = compose::Assess(puzzle, deadline);
  const std::vector<compose::Field>& solutions = findings.assessment.search.solutions;
  if (solutions.size() >= 2) {
    findings.verdict = Verdict::kSeveral;
    CellAt cell{};
    if (compose::FirstDifference(solutions[0], solutions[1], cell)) findings.differ = cell;
  } else if (!findings.assessment.search.finished) {
    findings.verdict = Verdict::kUnknown;
  } else {
    findings.verdict = solutions.empty() ? Verdict::kNone : Verdict::kUnique;
  }
  std::optional<compose::Field> only;
  if (findings.verdict == Verdict::kUnique) only = solutions[0];
  findings.answer = compose::CheckAnswer(puzzle, only);
  if (options.clues && findings.verdict == Verdict::kUnique) {
    compose::RedundantClues found = compose::FindRedundantClues(puzzle, deadline);
    if (found.finished) findings.redundant = std::move(found.clues);
  }
  return findings;
}

// Whether the clue check (asked for, on a puzzle it applies to) came to no
// answer: a verdict of unknown leaves it open too.
bool CluesUnknown(const Findings& findings, const CheckOptions& options) {
  if (!options.clues) return false;
  return findings.verdict == Verdict::kUnknown ||
         (findings.verdict == Verdict::kUnique && !findings.redundant);
}

// Anything the report had to call unknown because the time ran out.
bool AnythingUnknown(const Findings& findings, const CheckOptions& options) {
  return findings.verdict == Verdict::kUnknown || !findings.assessment.grade ||
         !findings.assessment.propagations || CluesUnknown(findings, options);
}

// The field as show --json writes it: rows from the top, each left to right.
Json FieldJson(const compose::Field& field) {
  Json rows = Json::array();
  for (int r = 0; r < field.n; ++r) {
    Json row = Json::array();
    for (int c = 0; c < field.n; ++c) row.push_back(field.height[c][r]);
    rows.push_back(row);
  }
  return rows;
}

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
  out["agreesWithSolution"] =
      answer.agreesWithSolution ? Json(*answer.agreesWithSolution) : Json(nullptr);
  return out;
}

// "redundant" and "minimal" of --clues: null unless the verdict is unique
// and the check finished.
void CluesJson(const Findings& findings, Json& out) {
  if (!findings.redundant) {
    out["redundant"] = nullptr;
    out["minimal"] = nullptr;
    return;
  }
  Json clues = Json::array();
  for (const compose::ClueAt& clue : *findings.redundant)
    clues.push_back({{"side", SideName(clue.side)}, {"index", clue.line}});
  out["redundant"] = clues;
  out["minimal"] = findings.redundant->empty();
}

std::string CluesText(const Findings& findings, const CheckOptions& options) {
  if (findings.verdict != Verdict::kUnique && !CluesUnknown(findings, options)) return "";
  if (!findings.redundant) return "redundant clues: unknown\nminimal: unknown\n";
  std::string text = "redundant clues:";
  if (findings.redundant->empty()) text += " none";
  for (const compose::ClueAt& clue : *findings.redundant) {
    text += std::string(&clue == &findings.redundant->front() ? " " : ", ") + SideName(clue.side) +
            " " + std::to_string(clue.line);
  }
  return text + "\nminimal: " + (findings.redundant->empty() ? "yes" : "no") + "\n";
}

std::string JsonReport(const Findings& findings, const CheckOptions& options) {
  const std::vector<compose::Field>& solutions = findings.assessment.search.solutions;
  const bool decided =
      findings.verdict == Verdict::kUnique || findings.verdict == Verdict::kSeveral;
  Json out;
  out["verdict"] = VerdictName(findings.verdict);
  out["grade"] = findings.assessment.grade
                     ? Json(std::string(compose::GradeName(*findings.assessment.grade)))
                     : Json(nullptr);
  out["propagations"] =
      findings.assessment.propagations ? Json(*findings.assessment.propagations) : Json(nullptr);
  out["solution"] = decided ? FieldJson(solutions[0]) : Json(nullptr);
  out["second"] = findings.verdict == Verdict::kSeveral ? FieldJson(solutions[1]) : Json(nullptr);
  if (findings.differ) {
    const CellAt cell = *findings.differ;
    out["differ"] = {{"column", cell.column},
                     {"row", cell.row},
                     {"first", solutions[0].height[cell.column][cell.row]},
                     {"second", solutions[1].height[cell.column][cell.row]}};
  } else {
    out["differ"] = nullptr;
  }
  out["answer"] = AnswerJson(findings.answer);
  if (options.clues) CluesJson(findings, out);
  return out.dump(2) + "\n";
}

std::string FieldText(const compose::Field& field) {
  std::string text;
  for (int r = 0; r < field.n; ++r) {
    for (int c = 0; c < field.n; ++c) {
      const std::string height = std::to_string(field.height[c][r]);
      text += std::string(3 - height.size(), ' ') + height;
    }
    text += "\n";
  }
  return text;
}

std::string TextReport(const Findings& findings, const CheckOptions& options) {
  const std::vector<compose::Field>& solutions = findings.assessment.search.solutions;
  std::ostringstream out;
  out << "verdict: " << VerdictName(findings.verdict) << "\n";
  out << "grade: "
      << (findings.assessment.grade ? std::string(compose::GradeName(*findings.assessment.grade))
                                    : std::string("unknown"))
      << "\n";
  out << "propagations: "
      << (findings.assessment.propagations ? std::to_string(*findings.assessment.propagations)
                                           : std::string("unknown"))
      << "\n";
  if (findings.verdict == Verdict::kUnique) out << "solution:\n" << FieldText(solutions[0]);
  if (findings.verdict == Verdict::kSeveral) {
    out << "first solution:\n" << FieldText(solutions[0]);
    out << "second solution:\n" << FieldText(solutions[1]);
    if (findings.differ) {
      const CellAt cell = *findings.differ;
      out << "first difference: column " << cell.column << " row " << cell.row << " ("
          << int{solutions[0].height[cell.column][cell.row]} << " or "
          << int{solutions[1].height[cell.column][cell.row]} << ")\n";
    }
  }
  const compose::AnswerCheck& answer = findings.answer;
  out << "field:\n";
  out << "  clashes:";
  if (answer.clashes.empty()) out << " none";
  for (const compose::Clash& clash : answer.clashes) {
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
  out << "  agrees with the solution: "
      << (answer.agreesWithSolution ? (*answer.agreesWithSolution ? "yes" : "no") : "unknown")
      << "\n";
  if (options.clues) out << CluesText(findings, options);
  return out.str();
}

}  // namespace

int RunCheck(const PuzzleState& puzzle, const CheckOptions& options, std::ostream& out,
             std::ostream& err) {
  const Findings findings = Examine(puzzle, options);
  // With --mark -o - the marked file is the output; the report would
  // corrupt it.
  const bool markedOnOut = options.markOutput == "-";
  if (!markedOnOut) {
    out << (options.json ? JsonReport(findings, options) : TextReport(findings, options));
    out.flush();
  }
  // A script must tell an answer cut short from a whole one.
  int decided = kExitOk;
  if (AnythingUnknown(findings, options)) {
    err << "zigguret-cli: time is up before the "
        << (findings.verdict == Verdict::kUnknown ? "verdict" : "whole answer")
        << " (see --time)\n";
    decided = kExitTimeUp;
  }
  if (!options.markOutput) return decided;
  PuzzleState marked = puzzle;
  if (findings.verdict == Verdict::kSeveral) marked.status = STATUS_OTHER_SOLUTION;
  if (markedOnOut) {
    // A failed write to standard output is told, with its reason, when the
    // run ends.
    out << EncodeDataFile(marked) << std::flush;
    return decided;
  }
  const IoResult result = SaveDataFile(marked, *options.markOutput);
  if (!result.ok) {
    err << "zigguret-cli: " << *options.markOutput << ": " << result.message << "\n";
    return kExitWriteFailed;
  }
  return decided;
}

int RunCheck(const PuzzleState& puzzle, bool json, std::ostream& out) {
  CheckOptions options;
  options.json = json;
  return RunCheck(puzzle, options, out, std::cerr);
}

namespace {

struct CheckArguments {
  std::vector<std::string> files;
  JsonForm json;
  std::string out;
  CLI::Option* outOption = nullptr;
  CLI::Option* markOption = nullptr;
  bool mark = false;
  CheckOptions options;
};

int RunCheckCommand(const CheckArguments& arguments) {
  if ((arguments.markOption->count() > 0) != (arguments.outOption->count() > 0)) {
    return UsageError("--mark and -o go together");
  }
  if (arguments.markOption->count() > 0 && arguments.files.size() > 1) {
    return UsageError("--mark -o writes one puzzle; give one FILE with it");
  }
  CheckOptions options = arguments.options;
  options.json = arguments.json.Wanted();
  if (arguments.markOption->count() > 0) options.markOutput = arguments.out;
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
  auto arguments = std::make_shared<CheckArguments>();
  CLI::App* app = parser.add_subcommand(
      "check",
      "Say whether the clues have no, one or several solutions (verdict none, unique or several), "
      "grade the puzzle by the solver's effort, and check the towers in the field. When the time "
      "runs out first the verdict is unknown and the exit status 3.");
  AddFileOperands(*app, arguments->files);
  AddJsonOptions(*app, arguments->json, "print one JSON object a file");
  app->add_flag("--clues", arguments->options.clues,
                "for a unique puzzle: the clues that can go one at a time, and whether it is "
                "minimal");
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
