// zigguret-cli: the puzzle's files, solver, text export, printed page and
// window picture without a display.

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/puzzle_report.h"
#include "cli/qt_output.h"
#include "core/press_rules.h"
#include "core/puzzle_state.h"
#include "core/window_services.h"
#include "io/data_file.h"
#include "io/text_export.h"
#include "solver/auto_solve.h"

namespace zig::cli {
namespace {

constexpr const char* kUsage = R"(usage: zigguret-cli COMMAND ARGUMENTS

commands:
  new N [--top LIST] [--bottom LIST] [--left LIST] [--right LIST] -o FILE.zgt
      write a new N by N puzzle (N 4..12) in creation mode. Each LIST holds N
      clues 0..N separated by commas, 0 for no clue: top and bottom clues by
      column from the left, left and right clues by row from the top.
  solve FILE.zgt [-o OUT.zgt]
      run auto-solve on the puzzle's clues and print the outcome (solved,
      no-solution or cannot-solve) and the field with the heights still
      possible in every empty cell; -o saves the solved state.
  show FILE.zgt [--json]
      print size, mode, status, clues, field, candidates and history.
  export FILE.zgt -o OUT.txt
      write the puzzle as a Shift_JIS text drawing.
  print FILE.zgt -o OUT.pdf
      write the printed page as a PDF.
  render FILE.zgt -o OUT.png
      write the window picture of the puzzle as a PNG.

exit status: 0 done (whatever the solve outcome), 1 the output could not be
written, 2 bad arguments or a puzzle file that cannot be used.
)";

int UsageError(const std::string& reason) {
  std::cerr << "zigguret-cli: " << reason << " (see zigguret-cli --help)\n";
  return kExitUsage;
}

int FileError(const std::string& file, const std::string& reason, int code) {
  std::cerr << "zigguret-cli: " << file << ": " << reason << "\n";
  return code;
}

// Loads the puzzle file of a command; on failure names the file and reason.
std::unique_ptr<PuzzleState> Load(const std::string& path, int& exitCode) {
  auto puzzle = std::make_unique<PuzzleState>();
  const IoResult result = LoadDataFile(*puzzle, path);
  if (!result.ok) {
    exitCode = FileError(path, result.message, kExitUsage);
    return nullptr;
  }
  // The paint that follows a load in the program: the window fits the board
  // and the background is drawn, which leaves the flags as a save finds them.
  puzzle->paintPhase = 2;
  puzzle->resizePending = 0;
  return puzzle;
}

int Write(const std::string& path, const IoResult& result) {
  if (!result.ok) return FileError(path, result.message, kExitWriteFailed);
  return kExitOk;
}

int New(const Arguments& args) {
  const std::string& sizeText = args.positional[0];
  int n = 0;
  if (sizeText.empty() || sizeText.size() > 2 ||
      sizeText.find_first_not_of("0123456789") != std::string::npos ||
      (n = std::stoi(sizeText)) < kMinBoard || n > kMaxBoard) {
    return UsageError("board size \"" + sizeText + "\" is not a number 4..12");
  }
  auto puzzle = std::make_unique<PuzzleState>();
  ResetPuzzle(*puzzle);
  puzzle->boardSize = static_cast<std::int8_t>(n);
  puzzle->paintPhase = 2;
  const std::pair<const char*, LineRecord*> sides[] = {{"--top", puzzle->topLines},
                                                       {"--bottom", puzzle->bottomLines},
                                                       {"--left", puzzle->leftLines},
                                                       {"--right", puzzle->rightLines}};
  for (const auto& [option, lines] : sides) {
    if (!args.Has(option)) continue;
    std::vector<int> clues;
    if (auto error = ParseClueList(args.Get(option), n, n, clues)) {
      return UsageError(std::string(option) + ": " + *error);
    }
    for (int i = 0; i < n; ++i) lines[i].clue = static_cast<std::int8_t>(clues[i]);
  }
  const std::string out = args.Get("-o");
  return Write(out, SaveDataFile(*puzzle, out));
}

// Presses the buttons the user would: first the lower button until answer
// mode has just started (from creation mode it enters answer mode, from the
// other answer modes it restarts the answer), then the auto-solve button.
void PressAutoSolve(PuzzleState& puzzle) {
  NoWindowServices window;
  PressContext context{puzzle, window, &AutoSolve};
  const int buttonX = 24 * puzzle.boardSize + 240;
  if (puzzle.mode != MODE_ANSWER_START) {
    OnLButtonDown(context, buttonX, 258);
    OnLButtonUp(context);
  }
  OnLButtonDown(context, buttonX, 178);
  OnLButtonUp(context);
}

int Solve(const Arguments& args) {
  int exitCode = kExitOk;
  const auto puzzle = Load(args.positional[0], exitCode);
  if (!puzzle) return exitCode;
  PressAutoSolve(*puzzle);

  std::string outcome = "outcome: " + OutcomeWord(*puzzle);
  if (!StatusMessage(puzzle->status).empty()) outcome += " " + StatusMessage(puzzle->status);
  std::cout << outcome << "\n" << FieldReport(*puzzle);
  std::cout.flush();
  if (!args.Has("-o")) return kExitOk;
  const std::string out = args.Get("-o");
  return Write(out, SaveDataFile(*puzzle, out));
}

int Show(const Arguments& args) {
  int exitCode = kExitOk;
  const auto puzzle = Load(args.positional[0], exitCode);
  if (!puzzle) return exitCode;
  std::cout << (args.Has("--json") ? PuzzleJson(*puzzle, args.positional[0])
                                   : PuzzleReport(*puzzle));
  return kExitOk;
}

int Export(const Arguments& args) {
  int exitCode = kExitOk;
  const auto puzzle = Load(args.positional[0], exitCode);
  if (!puzzle) return exitCode;
  const std::string out = args.Get("-o");
  return Write(out, ExportTextFile(*puzzle, out));
}

int Print(const Arguments& args) {
  int exitCode = kExitOk;
  const auto puzzle = Load(args.positional[0], exitCode);
  if (!puzzle) return exitCode;
  const std::string out = args.Get("-o");
  GuiSession gui;
  return Write(out, PrintToPdf(*puzzle, out));
}

int Render(const Arguments& args) {
  int exitCode = kExitOk;
  const auto puzzle = Load(args.positional[0], exitCode);
  if (!puzzle) return exitCode;
  const std::string out = args.Get("-o");
  GuiSession gui;
  return Write(out, RenderToPng(*puzzle, out));
}

struct Command {
  CommandShape shape;
  std::function<int(const Arguments&)> run;
};

int Run(const std::vector<std::string>& words) {
  if (words.empty()) return UsageError("no command given");
  if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    std::cout << kUsage;
    return kExitOk;
  }
  const std::set<std::string> out = {"-o"};
  const std::map<std::string, Command> commands = {
      {"new", {{1, {"-o", "--top", "--bottom", "--left", "--right"}, {}, out}, New}},
      {"solve", {{1, {"-o"}, {}, {}}, Solve}},
      {"show", {{1, {}, {"--json"}, {}}, Show}},
      {"export", {{1, {"-o"}, {}, out}, Export}},
      {"print", {{1, {"-o"}, {}, out}, Print}},
      {"render", {{1, {"-o"}, {}, out}, Render}},
  };
  const auto it = commands.find(words[0]);
  if (it == commands.end()) return UsageError("unknown command \"" + words[0] + "\"");
  Arguments args;
  args.command = words[0];
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  for (const std::string& word : rest) {
    if (word == "--help" || word == "-h") {
      std::cout << kUsage;
      return kExitOk;
    }
  }
  if (auto error = ParseArguments(rest, it->second.shape, args)) return UsageError(*error);
  return it->second.run(args);
}

}  // namespace
}  // namespace zig::cli

int main(int argc, char** argv) {
  return zig::cli::Run(std::vector<std::string>(argv + 1, argv + argc));
}
