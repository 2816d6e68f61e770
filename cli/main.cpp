// SPDX-License-Identifier: MIT
// zigguret-cli: the puzzle's files, solver, text export, printed page and
// window picture without a display.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command.h"
#include "cli/messages.h"
#include "cli/output_file.h"
#include "cli/standard_output.h"
#include "core/program_version.h"
#include "io/language_setting.h"

namespace zig::cli {
namespace {

// Every command, by the name its subcommand has, in the order the help lists
// them. A new command is one file under commands/ and one entry here.
struct CommandEntry {
  const char* name;
  AddCommand add;
};
constexpr CommandEntry kCommands[] = {
    {"new", AddNewCommand},         {"solve", AddSolveCommand},       {"show", AddShowCommand},
    {"export", AddExportCommand},   {"print", AddPrintCommand},       {"render", AddRenderCommand},
    {"check", AddCheckCommand},     {"generate", AddGenerateCommand}, {"book", AddBookCommand},
    {"explain", AddExplainCommand},
};

const CommandEntry* CommandNamed(const char* word) {
  for (const CommandEntry& entry : kCommands) {
    if (std::strcmp(entry.name, word) == 0) return &entry;
  }
  return nullptr;
}

// The one command the parser needs for this command line, or nullptr when it
// needs them all. Making every command's options costs a short run as much
// as all the rest of its start, and a line that begins with its command
// parses the same with that command alone, as long as no later word names
// another command (the parser could take such a word for that command).
const CommandEntry* OnlyCommandNeeded(int argc, char** argv) {
  const CommandEntry* chosen = argc >= 2 ? CommandNamed(argv[1]) : nullptr;
  for (int i = 2; chosen != nullptr && i < argc; ++i) {
    if (CommandNamed(argv[i]) != nullptr) chosen = nullptr;
  }
  return chosen;
}

constexpr const char* kFooter = R"(
A FILE of - is standard input, an output of - standard output; -- ends the
options. check, show and solve take several FILEs, one report each.
zigguret-cli COMMAND --help describes a command.

exit status: 0 done (whatever the solve outcome or the verdict none, unique or
several), 1 an output could not be written, 2 bad arguments or a puzzle file
that cannot be used, 3 the time ran out: generate made fewer puzzles than asked,
or check could not decide (verdict unknown, for want of time, of the SAT engine
or of memory), 4 the memory ran out.)";

// A word of a command line that failed to parse which looks like a file
// whose name starts with "-" (it names a file, or ends in .zgt) and is no
// option of the command: the parser takes it for an option, so it needs
// "--" before it. Empty when there is none.
std::string DashFileWord(const CLI::App& command, int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--") break;
    if (word.size() < 2 || word[0] != '-') continue;
    if (command.get_option_no_throw(word.substr(0, word.find('='))) != nullptr) continue;
    std::error_code error;
    if (word.ends_with(".zgt") || std::filesystem::exists(word, error)) return word;
  }
  return {};
}

int Run(int argc, char** argv) {
  CLI::App parser(
      "Makes, solves, shows, exports, prints, renders, checks and generates zigguret puzzle files, "
      "and lays them out as books.",
      "zigguret-cli");
  parser.set_version_flag("--version", std::string("zigguret-cli ") + kProgramVersion);
  parser.require_subcommand(1);
  std::vector<Command> commands;
  const CommandEntry* only = OnlyCommandNeeded(argc, argv);
  for (const CommandEntry& entry : kCommands) {
    if (only == nullptr || only == &entry) commands.push_back(entry.add(parser));
  }
  // Set after the commands are added, which would inherit it otherwise.
  parser.footer(kFooter);

  if (argc < 2) return UsageError("no command given");
  // The parser would only say that a command is required.
  const std::string first = argv[1];
  if (!first.starts_with("-") && CommandNamed(first.c_str()) == nullptr) {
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
    const CLI::App* command = nullptr;
    for (const Command& c : commands) {
      if (c.app->get_name() == first) command = c.app;
    }
    if (const std::string word = command ? DashFileWord(*command, argc, argv) : ""; !word.empty()) {
      return UsageError(word + ": a file name that starts with \"-\" needs \"--\" before it: " +
                        "zigguret-cli " + first + " -- " + word);
    }
    return UsageError(error.what());
  }
  for (const Command& command : commands) {
    if (command.app->parsed()) return command.run();
  }
  return UsageError("no command given");
}

}  // namespace
}  // namespace zig::cli

// Short of memory, or of threads, a command ends with a message: what it
// wrote so far stays as its safe writes left it.
namespace {

int RunGuarded(int argc, char** argv) {
  try {
    return zig::cli::Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("zigguret-cli: out of memory\n", stderr);
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "zigguret-cli: out of system resources: %s\n", error.what());
  }
  return zig::cli::kExitNoMemory;
}

}  // namespace

int main(int argc, char** argv) {
  zig::cli::StartStandardOutput();
  // The status texts speak the language the window would show: the choice
  // remembered from its menu, else the locale's.
  zig::SetShownLanguage(zig::LanguageForProcess());
  return zig::cli::FinishStandardOutput(RunGuarded(argc, argv));
}
