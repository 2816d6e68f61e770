// SPDX-License-Identifier: MIT
// solve FILE...: auto-solve as the button does, then the outcome and the
// field of each.

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/file_reports.h"
#include "cli/messages.h"
#include "cli/output_file.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_json.h"
#include "cli/puzzle_report.h"
#include "compose/solve_knowing.h"
#include "core/press_rules.h"
#include "core/window_services.h"
#include "io/data_file.h"

namespace zig::cli {
namespace {

struct SolveOptions {
  std::vector<std::string> files;
  std::string out;
  CLI::Option* save = nullptr;
  JsonForm json;
};

// Presses the buttons the user would: first the lower button until answer
// mode has just started (from creation mode it enters answer mode, from the
// other answer modes it restarts the answer), then the auto-solve button.
void PressAutoSolve(PuzzleState& puzzle) {
  NoWindowServices window;
  PressContext context{puzzle, window, &compose::AutoSolveWithSearch};
  if (puzzle.mode != MODE_ANSWER_START) PressLowerButton(context);
  PressUpperButton(context);
}

std::string SolveReport(const PuzzleState& puzzle, const std::string& file,
                        const SolveOptions& options) {
  if (options.json.Wanted()) {
    nlohmann::ordered_json object = PuzzleJson(puzzle, file);
    object["outcome"] = OutcomeWord(puzzle);
    return JsonText(object);
  }
  std::string outcome = "outcome: " + OutcomeWord(puzzle);
  if (!StatusText(puzzle.status).empty()) outcome += " " + StatusText(puzzle.status);
  return outcome + "\n" + FieldReport(puzzle);
}

int SolveFile(const std::string& file, const SolveOptions& options, std::ostream& out) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(file, exitCode);
  if (!puzzle) return exitCode;
  PressAutoSolve(*puzzle);
  // With -o - the solved file is the output; the report would corrupt it.
  if (options.out == "-") {
    out << EncodeDataFile(*puzzle);
    return kExitOk;
  }
  out << SolveReport(*puzzle, file, options);
  if (options.save->count() == 0) return kExitOk;
  return WriteOutput(options.out, EncodeDataFile(*puzzle));
}

int RunSolve(const SolveOptions& options) {
  if (options.save->count() > 0 && options.files.size() > 1) {
    return UsageError("-o saves one solved puzzle; give one FILE with it");
  }
  return ReportEachFile(
      options.files, options.json,
      [&](const std::string& file, std::ostream& out) { return SolveFile(file, options, out); });
}

}  // namespace

Command AddSolveCommand(CLI::App& parser) {
  auto options = std::make_shared<SolveOptions>();
  CLI::App* app =
      parser.add_subcommand("solve", "Auto-solve from the clues; print the outcome and the field.");
  app->footer(
      "\nThe outcome is solved, no-solution or cannot-solve; the field follows, then the\n"
      "heights still possible in every empty cell. A puzzle in answer mode first goes back\n"
      "to the start of the answer, as the program's buttons take it.");
  AddFileOperands(*app, options->files);
  options->save = app->add_option("-o,--output", options->out,
                                  "also save the solved state; - writes it to standard "
                                  "output instead of the report")
                      ->type_name("OUT.zgt");
  AddJsonOptions(*app, options->json, "print the report as show --json does, with \"outcome\"");
  return {app, [options] { return RunSolve(*options); }};
}

}  // namespace zig::cli
