// solve FILE: auto-solve as the button does, then the outcome and the field.

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "cli/command.h"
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
  std::string file;
  std::string out;
  CLI::Option* save = nullptr;
  bool json = false;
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

std::string SolveReport(const PuzzleState& puzzle, const SolveOptions& options) {
  if (options.json) {
    nlohmann::ordered_json object = PuzzleJson(puzzle, options.file);
    object["outcome"] = OutcomeWord(puzzle);
    return JsonText(object);
  }
  std::string outcome = "outcome: " + OutcomeWord(puzzle);
  if (!StatusMessage(puzzle.status).empty()) outcome += " " + StatusMessage(puzzle.status);
  return outcome + "\n" + FieldReport(puzzle);
}

int RunSolve(const SolveOptions& options) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(options.file, exitCode);
  if (!puzzle) return exitCode;
  PressAutoSolve(*puzzle);
  // With -o - the solved file is the output; the report would corrupt it.
  if (options.out != "-") std::cout << SolveReport(*puzzle, options) << std::flush;
  if (options.save->count() == 0) return kExitOk;
  return WriteOutput(options.out, EncodeDataFile(*puzzle));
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
  app->add_option("FILE", options->file, "the data file, - for standard input")
      ->required()
      ->type_name("FILE.zgt");
  options->save = app->add_option("-o,--output", options->out,
                                  "also save the solved state; - writes it to standard "
                                  "output instead of the report")
                      ->type_name("OUT.zgt");
  app->add_flag("--json", options->json, "print the report as show --json does, with \"outcome\"");
  return {app, [options] { return RunSolve(*options); }};
}

}  // namespace zig::cli
