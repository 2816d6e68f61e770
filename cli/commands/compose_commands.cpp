// check FILE and generate N: the composer tools on the command line.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "cli/check_command.h"
#include "cli/command.h"
#include "cli/generate_command.h"
#include "cli/messages.h"
#include "cli/puzzle_input.h"

namespace zig::cli {
namespace {

// Registers the check and generate subcommands with CLI11 and carries their parsed values to
// RunCheck and RunGenerate. An Add function allocates an argument struct, binds the options to its
// members and returns the subcommand with a closure that runs it. Parsing fills the struct later,
// so the run functions see the values only once the closure is called. They first test what the
// parser leaves open, such as options that belong together or the spelling of a grade, and then
// hand over.
struct CheckArguments {
  std::string file;
  std::string out;
  // The two option pointers answer whether --mark and -o were typed, which the values alone
  // cannot: an empty out may be a default. The objects belong to the CLI::App, so the parser must
  // still exist when the command runs.
  CLI::Option* outOption = nullptr;
  CLI::Option* markOption = nullptr;
  bool mark = false;
  CheckOptions options;
};

int RunCheckCommand(const CheckArguments& arguments) {
  // Passes when both options are present or both absent. With -o alone this compares false with
  // true and stops, before the puzzle is loaded or standard input is read.
  if ((arguments.markOption->count() > 0) != (arguments.outOption->count() > 0)) {
    return UsageError("--mark and -o go together");
  }
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(arguments.file, exitCode);
  if (!puzzle) return exitCode;
  CheckOptions options = arguments.options;
  // Without --mark, markOutput stays unset, which tells RunCheck that no marked puzzle is wanted.
  if (arguments.markOption->count() > 0) options.markOutput = arguments.out;
  return RunCheck(*puzzle, options, std::cout, std::cerr);
}

struct GenerateArguments {
  GenerateCommandOptions options;
  std::string grade = "any";
  std::string clues = "minimal";
};

int RunGenerateCommand(GenerateArguments& arguments) {
  // Two optionals are nested here: an empty outer one means an unknown name, an empty inner one
  // means any grade.
  const auto grade = ParseGradeOption(arguments.grade);
  if (!grade)
    return UsageError("--grade: \"" + arguments.grade +
                      "\" is not sweeps, trials, deep, beyond or any");
  const auto clues = ParseCluesOption(arguments.clues);
  if (!clues) return UsageError("--clues: \"" + arguments.clues + "\" is not all or minimal");
  arguments.options.grade = *grade;
  arguments.options.clues = *clues;
  // Progress goes to stderr, so that stream decides; redirecting standard output does not turn the
  // live line off.
  arguments.options.liveProgress = isatty(fileno(stderr)) != 0;
  return RunGenerate(arguments.options, std::cerr);
}

}  // namespace

Command AddCheckCommand(CLI::App& parser) {
  auto arguments = std::make_shared<CheckArguments>();
  CLI::App* app = parser.add_subcommand(
      "check",
      "Say whether the clues have no, one or several solutions, grade the puzzle by the solver's "
      "effort, and check the towers in the field.");
  app->add_option("FILE", arguments->file, "the data file, - for standard input")
      ->required()
      ->type_name("FILE.zgt");
  app->add_flag("--json", arguments->options.json, "print one JSON object");
  arguments->markOption =
      app->add_flag("--mark", arguments->mark,
                    "with -o: write the puzzle with the other-solution status when it has several");
  arguments->outOption =
      app->add_option("-o,--output", arguments->out, "where --mark writes the puzzle")
          ->type_name("OUT.zgt");
  app->add_option("--time", arguments->options.seconds, "bound of the solution search, seconds")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  // The captured shared_ptr keeps the struct alive after this function returns. CLI11 writes
  // through references into it, so the closure must be kept until parsing is over.
  return {app, [arguments] { return RunCheckCommand(*arguments); }};
}

Command AddGenerateCommand(CLI::App& parser) {
  auto arguments = std::make_shared<GenerateArguments>();
  GenerateCommandOptions& options = arguments->options;
  CLI::App* app = parser.add_subcommand(
      "generate",
      "Make creation-mode puzzles of size N whose clues have exactly one solution. Exit 3 when "
      "the time runs out first.");
  app->add_option("N", options.n, "board size 4..12")->required()->check(CLI::Range(4, 12));
  app->add_option("--seed", options.seed, "the same seed makes the same puzzles")
      ->capture_default_str();
  app->add_option("--count", options.count, "how many puzzles; above 1, OUT is a folder")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app->add_option("--grade", arguments->grade, "sweeps, trials, deep, beyond or any")
      ->capture_default_str();
  app->add_option("--clues", arguments->clues, "all, or minimal: no clue can go")
      ->capture_default_str();
  app->add_option("--time", options.seconds, "bound of the whole search, seconds")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app->add_option("--jobs", options.jobs, "threads making puzzles, 0: one per core")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app->add_option("-o,--output", options.output, "the puzzle file, or the folder for several")
      ->required()
      ->type_name("OUT");
  return {app, [arguments] { return RunGenerateCommand(*arguments); }};
}

}  // namespace zig::cli
