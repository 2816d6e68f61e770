// SPDX-License-Identifier: MIT
// new N: a puzzle in creation mode with the given clues; new --from TEXT:
// the puzzle a site URL or a game id describes.

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/messages.h"
#include "cli/number_options.h"
#include "cli/output_file.h"
#include "core/new_board.h"
#include "core/paint_work.h"
#include "core/puzzle_clues.h"
#include "core/puzzle_state.h"
#include "core/sides.h"
#include "core/window_services.h"
#include "io/data_file.h"
#include "io/puzzle_text.h"

namespace zig::cli {
namespace {

// Builds a puzzle in memory from command-line input and writes it out encoded as a data file.
// AddNewCommand binds the parser's options to one shared NewOptions, and its callback enters
// RunNew, which hands over to RunNewFrom when --from was given. Both paths fill a fresh
// PuzzleState through NoWindowServices, apply the pending paint work and end in WriteOutput, so a
// refused argument writes no puzzle. Parsing must come first, because the counts of the stored
// Option pointers decide which path runs.
struct NewOptions {
  int size = 0;
  CLI::Option* sizeGiven = nullptr;
  std::string clues[kSideCount];  // by SideIndex
  CLI::Option* given[kSideCount] = {};
  std::string from;
  CLI::Option* fromGiven = nullptr;
  std::string out;
};

std::string SideOption(Side side) {
  return std::string("--") + SideName(side);
}

// A list of exactly `count` whole numbers 0..max separated by commas.
std::optional<std::string> ParseClueList(const std::string& text, int count, int max,
                                         std::vector<int>& out) {
  out.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the length is npos, which takes the rest of the text. A trailing
    // comma therefore leaves an empty last item, which is refused: "1,2," fails after 1 and 2.
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    int value = -1;
    // from_chars stops at the first character that is no digit, so end must reach the end of the
    // item: "3x" reads 3 but is refused.
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (item.empty() || error != std::errc() || end != item.data() + item.size() || value < 0 ||
        value > max) {
      return "clue \"" + item + "\" is not a number 0.." + std::to_string(max);
    }
    out.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Checked after the loop, so a bad item is reported before a wrong number of items.
  if (static_cast<int>(out.size()) != count) {
    return "needs " + std::to_string(count) + " clues, got " + std::to_string(out.size());
  }
  return std::nullopt;
}

// The text --from names: itself, or standard input for "-".
std::optional<std::string> FromText(const std::string& from) {
  if (from != "-") return from;
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
    text.append(buffer, got);
    // A puzzle text is one short line; a larger input is no puzzle text.
    if (text.size() > 65536) return "";
  }
  // fread returns 0 both at the end of input and on an error; only ferror tells them apart. No
  // value means a failed read.
  if (std::ferror(stdin)) return std::nullopt;
  return text;
}

int RunNewFrom(const NewOptions& options) {
  if (options.sizeGiven->count() > 0) return UsageError("give either N or --from, not both");
  // Looks at whether a clue option was given, not at its text, so even an empty list conflicts
  // with --from.
  for (const CLI::Option* side : options.given) {
    if (side->count() > 0) return UsageError("--from takes no clue options");
  }
  const std::optional<std::string> text = FromText(options.from);
  if (!text) return FileError("-", "cannot read standard input", kExitUsage);
  const PuzzleTextResult read = ReadPuzzleText(*text);
  if (read.error != PuzzleTextError::kNone) {
    return UsageError(std::string("--from: ") + PuzzleTextErrorText(read.error));
  }
  auto puzzle = std::make_unique<PuzzleState>();
  NoWindowServices window;
  StartPuzzleWithClues(*puzzle, window, read.clues);
  ApplyPendingPaintWork(*puzzle, window);
  return WriteOutput(options.out, EncodeDataFile(*puzzle));
}

int RunNew(const NewOptions& options) {
  if (options.fromGiven->count() > 0) return RunNewFrom(options);
  if (options.sizeGiven->count() == 0) return UsageError("give the board size N or --from TEXT");
  const int n = options.size;
  // The size command followed by the first paint, as the program would
  // have it before the clues are set.
  auto puzzle = std::make_unique<PuzzleState>();
  NoWindowServices window;
  StartNewBoard(*puzzle, window, n);
  ApplyPendingPaintWork(*puzzle, window);
  for (Side side : kSides) {
    const int index = SideIndex(side);
    // A side without its option keeps the clues the new board started with.
    if (options.given[index]->count() == 0) continue;
    std::vector<int> clues;
    // N is both the number of clues and the largest one: for N = 4, "0,1,4,2" passes and "0,1,5,2"
    // stops at 5.
    if (auto error = ParseClueList(options.clues[index], n, n, clues)) {
      return UsageError(SideOption(side) + ": " + *error);
    }
    LineRecord* lines = SideLines(*puzzle, side);
    // The cast loses nothing: each clue is at most n, which the check on N keeps within the board
    // limits.
    for (int i = 0; i < n; ++i) lines[i].clue = static_cast<std::int8_t>(clues[i]);
  }
  return WriteOutput(options.out, EncodeDataFile(*puzzle));
}

}  // namespace

Command AddNewCommand(CLI::App& parser) {
  // The parser writes into these fields after this function has returned, so the callback holds a
  // shared pointer that keeps them alive.
  auto options = std::make_shared<NewOptions>();
  CLI::App* app = parser.add_subcommand("new", "Write a new puzzle in creation mode.");
  options->sizeGiven =
      app->add_option("N", options->size, "board size, 4..12 (unless --from is given)")
          ->check(WholeNumber(kMinBoard, kMaxBoard));
  constexpr const char* kSideHelp[] = {
      "N clues 0..N separated by commas, 0 for none, by column from the left",
      "the same below the field", "N clues by row from the top", "the same right of the field"};
  for (Side side : kSides) {
    const int index = SideIndex(side);
    // The same index picks the clue text, its Option and its help line, so kSideHelp must stay in
    // SideIndex order.
    options->given[index] =
        app->add_option(SideOption(side), options->clues[index], kSideHelp[index])
            ->type_name("LIST");
  }
  options->fromGiven =
      app->add_option("--from", options->from,
                      "the puzzle of a site URL (https://puzz.link/p?building/N/N/...) or a "
                      "game id (N:c1/c2/.../c4N), - for standard input")
          ->type_name("TEXT");
  app->add_option("-o,--output", options->out, "the data file to write, - for standard output")
      ->required()
      ->type_name("FILE.zgt");
  return {app, [options] { return RunNew(*options); }};
}

}  // namespace zig::cli
