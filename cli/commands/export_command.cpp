// SPDX-License-Identifier: MIT
// export FILE: the Shift_JIS text drawing of the puzzle, or its clues as a
// site URL or a game id.

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/output_file.h"
#include "cli/puzzle_input.h"
#include "core/puzzle_clues.h"
#include "io/puzzle_text.h"
#include "io/text_export.h"

namespace zig::cli {
namespace {

struct ExportOptions {
  std::string file;
  std::string format = "sheet";
  std::string out;
};

// The bytes the format asks for: the text drawing as it is saved, or one
// line of text.
std::string ExportBytes(const PuzzleState& puzzle, const std::string& format) {
  if (format == "url") return PuzzleUrl(CluesOf(puzzle)) + "\n";
  if (format == "id") return PeerGameId(CluesOf(puzzle)) + "\n";
  return PuzzleSheetBytes(puzzle);
}

int RunExport(const ExportOptions& options) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(options.file, exitCode);
  if (!puzzle) return exitCode;
  return WriteOutput(options.out, ExportBytes(*puzzle, options.format));
}

}  // namespace

Command AddExportCommand(CLI::App& parser) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* app =
      parser.add_subcommand("export",
                            "Write the Shift_JIS text drawing (CR LF line ends), or the clues as "
                            "a site URL or a game id.");
  app->add_option("FILE", options->file, "the data file, - for standard input")
      ->required()
      ->type_name("FILE.zgt");
  app->add_option("--format", options->format,
                  "sheet: the text drawing (the default); url: "
                  "https://puzz.link/p?building/N/N/...; id: N:c1/c2/.../c4N")
      ->check(CLI::IsMember({"sheet", "url", "id"}))
      ->type_name("sheet|url|id");
  app->add_option("-o,--output", options->out, "the text file to write, - for standard output")
      ->required()
      ->type_name("OUT.txt");
  return {app, [options] { return RunExport(*options); }};
}

}  // namespace zig::cli
