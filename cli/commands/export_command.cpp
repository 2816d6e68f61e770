// export FILE: the Shift_JIS text drawing of the puzzle.

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/output_file.h"
#include "cli/puzzle_input.h"
#include "io/text_export.h"

namespace zig::cli {
namespace {

struct ExportOptions {
  std::string file;
  std::string out;
};

int RunExport(const ExportOptions& options) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(options.file, exitCode);
  if (!puzzle) return exitCode;
  return WriteOutput(options.out, PuzzleSheetBytes(*puzzle));
}

}  // namespace

Command AddExportCommand(CLI::App& parser) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* app =
      parser.add_subcommand("export", "Write the Shift_JIS text drawing (CR LF line ends).");
  app->add_option("FILE", options->file, "the data file, - for standard input")
      ->required()
      ->type_name("FILE.zgt");
  app->add_option("-o,--output", options->out, "the text file to write, - for standard output")
      ->required()
      ->type_name("OUT.txt");
  return {app, [options] { return RunExport(*options); }};
}

}  // namespace zig::cli
