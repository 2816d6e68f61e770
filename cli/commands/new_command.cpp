// new N: a puzzle in creation mode with the given clues.

#include <CLI/CLI.hpp>
#include <charconv>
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
#include "core/puzzle_state.h"
#include "core/sides.h"
#include "core/window_services.h"
#include "io/data_file.h"

namespace zig::cli {
namespace {

struct NewOptions {
  int size = 0;
  std::string clues[kSideCount];  // by SideIndex
  CLI::Option* given[kSideCount] = {};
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
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    int value = -1;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (item.empty() || error != std::errc() || end != item.data() + item.size() || value < 0 ||
        value > max) {
      return "clue \"" + item + "\" is not a number 0.." + std::to_string(max);
    }
    out.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (static_cast<int>(out.size()) != count) {
    return "needs " + std::to_string(count) + " clues, got " + std::to_string(out.size());
  }
  return std::nullopt;
}

int RunNew(const NewOptions& options) {
  const int n = options.size;
  // The size command followed by the first paint, as the program would
  // have it before the clues are set.
  auto puzzle = std::make_unique<PuzzleState>();
  NoWindowServices window;
  StartNewBoard(*puzzle, window, n);
  ApplyPendingPaintWork(*puzzle, window);
  for (Side side : kSides) {
    const int index = SideIndex(side);
    if (options.given[index]->count() == 0) continue;
    std::vector<int> clues;
    if (auto error = ParseClueList(options.clues[index], n, n, clues)) {
      return UsageError(SideOption(side) + ": " + *error);
    }
    LineRecord* lines = SideLines(*puzzle, side);
    for (int i = 0; i < n; ++i) lines[i].clue = static_cast<std::int8_t>(clues[i]);
  }
  return WriteOutput(options.out, EncodeDataFile(*puzzle));
}

}  // namespace

Command AddNewCommand(CLI::App& parser) {
  auto options = std::make_shared<NewOptions>();
  CLI::App* app = parser.add_subcommand("new", "Write a new puzzle in creation mode.");
  app->add_option("N", options->size, "board size, 4..12")
      ->required()
      ->check(WholeNumber(kMinBoard, kMaxBoard));
  constexpr const char* kSideHelp[] = {
      "N clues 0..N separated by commas, 0 for none, by column from the left",
      "the same below the field", "N clues by row from the top", "the same right of the field"};
  for (Side side : kSides) {
    const int index = SideIndex(side);
    options->given[index] =
        app->add_option(SideOption(side), options->clues[index], kSideHelp[index])
            ->type_name("LIST");
  }
  app->add_option("-o,--output", options->out, "the data file to write, - for standard output")
      ->required()
      ->type_name("FILE.zgt");
  return {app, [options] { return RunNew(*options); }};
}

}  // namespace zig::cli
