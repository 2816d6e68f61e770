// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace zig::cli {

// Exit codes of zigguret-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1;  // an output could not be written
inline constexpr int kExitUsage = 2;        // bad arguments or an unusable puzzle file
// check or generate ran out of time before its answer: check's verdict is
// "unknown", generate has written the puzzles made until then.
inline constexpr int kExitTimeUp = 3;
// The system gave too little memory, or no thread, for the work to go on.
inline constexpr int kExitNoMemory = 4;

// One command of zigguret-cli: the subcommand it added to the parser, and
// what runs when the command line chose it. run reads the values the parser
// stored for the subcommand's options and returns the exit code.
struct Command {
  CLI::App* app = nullptr;
  std::function<int()> run;
};

// Adds a command's subcommand, with its options and help, to the parser.
using AddCommand = Command (*)(CLI::App& parser);

Command AddNewCommand(CLI::App& parser);
Command AddSolveCommand(CLI::App& parser);
Command AddShowCommand(CLI::App& parser);
Command AddExportCommand(CLI::App& parser);
Command AddPrintCommand(CLI::App& parser);
Command AddRenderCommand(CLI::App& parser);
Command AddCheckCommand(CLI::App& parser);
Command AddGenerateCommand(CLI::App& parser);
Command AddBookCommand(CLI::App& parser);
Command AddExplainCommand(CLI::App& parser);

}  // namespace zig::cli
