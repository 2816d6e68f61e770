// show FILE: everything the puzzle file holds, as text or JSON.

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_json.h"
#include "cli/puzzle_report.h"

namespace zig::cli {
namespace {

struct ShowOptions {
  std::string file;
  bool json = false;
};

// The file name goes into the JSON form only; the text report leaves it out.
int RunShow(const ShowOptions& options) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(options.file, exitCode);
  // LoadPuzzle has already printed the reason and set exitCode, so the code is only passed on.
  if (!puzzle) return exitCode;
  std::cout << (options.json ? JsonText(PuzzleJson(*puzzle, options.file)) : PuzzleReport(*puzzle));
  return kExitOk;
}

}  // namespace

Command AddShowCommand(CLI::App& parser) {
  // Shared because the parser fills these fields after this function has returned; the copy held
  // by the returned lambda keeps them alive until the command runs.
  auto options = std::make_shared<ShowOptions>();
  CLI::App* app = parser.add_subcommand(
      "show", "Print size, mode, status, clues, field, candidates and history.");
  app->add_option("FILE", options->file, "the data file, - for standard input")
      ->required()
      ->type_name("FILE.zgt");
  app->add_flag("--json", options->json, "print one JSON object");
  return {app, [options] { return RunShow(*options); }};
}

}  // namespace zig::cli
