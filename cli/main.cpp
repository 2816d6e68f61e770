// zigguret-cli: the puzzle's files, solver, text export, printed page and
// window picture without a display.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/messages.h"
#include "cli/output_file.h"
#include "cli/standard_output.h"
#include "core/program_version.h"

namespace zig::cli {
namespace {

// Every command, in the order the help lists them. A new command is one
// file under commands/ and one entry here.
constexpr AddCommand kCommands[] = {
    AddNewCommand,   AddSolveCommand,  AddShowCommand,  AddExportCommand,
    AddPrintCommand, AddRenderCommand, AddCheckCommand, AddGenerateCommand, AddExplainCommand,
};

constexpr const char* kFooter = R"(
A FILE of - is standard input, an output of - standard output; -- ends the
options. zigguret-cli COMMAND --help describes a command.

exit status: 0 done (whatever the solve outcome or the verdict none, unique or
several), 1 an output could not be written, 2 bad arguments or a puzzle file
that cannot be used, 3 the time ran out: generate made fewer puzzles than asked,
or check could not decide (verdict unknown).)";

bool IsCommandName(const std::vector<Command>& commands, const std::string& word) {
  for (const Command& command : commands) {
    if (command.app->get_name() == word) return true;
  }
  return false;
}

int Run(int argc, char** argv) {
  CLI::App parser(
      "Makes, solves, shows, exports, prints, renders, checks and generates zigguret puzzle files.",
      "zigguret-cli");
  parser.set_version_flag("--version", std::string("zigguret-cli ") + kProgramVersion);
  parser.require_subcommand(1);
  std::vector<Command> commands;
  for (const AddCommand add : kCommands) commands.push_back(add(parser));
  // Set after the commands are added, which would inherit it otherwise.
  parser.footer(kFooter);

  if (argc < 2) return UsageError("no command given");
  // The parser would only say that a command is required.
  const std::string first = argv[1];
  if (!first.starts_with("-") && !IsCommandName(commands, first)) {
    return UsageError("unknown command \"" + first + "\"");
  }
  if (first.starts_with("-") && parser.get_option_no_throw(first) == nullptr) {
    return UsageError("unknown option \"" + first + "\"");
  }
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version end the parse with success and print to stdout.
    if (error.get_exit_code() == 0) return parser.exit(error);
    return UsageError(error.what());
  }
  for (const Command& command : commands) {
    if (command.app->parsed()) return command.run();
  }
  return UsageError("no command given");
}

}  // namespace
}  // namespace zig::cli

int main(int argc, char** argv) {
  zig::cli::StartStandardOutput();
  return zig::cli::FinishStandardOutput(zig::cli::Run(argc, argv));
}
