// print FILE and render FILE: the two commands that draw, through the
// drawing module.

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/drawing.h"
#include "cli/messages.h"
#include "cli/output_file.h"
#include "cli/puzzle_input.h"

namespace zig::cli {
namespace {

struct DrawOptions {
  std::string file;
  std::string out;
};

int RunDraw(Drawing drawing, const DrawOptions& options) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(options.file, exitCode);
  if (!puzzle) return exitCode;
  std::string bytes;
  const IoResult drawn = DrawToBytes(drawing, *puzzle, bytes);
  if (!drawn.ok) return FileError(OutputName(options.out), drawn.message, kExitWriteFailed);
  return WriteOutput(options.out, bytes);
}

Command AddDrawCommand(CLI::App& parser, const char* name, const char* description,
                       const char* outType, Drawing drawing) {
  auto options = std::make_shared<DrawOptions>();
  CLI::App* app = parser.add_subcommand(name, description);
  app->add_option("FILE", options->file, "the data file, - for standard input")
      ->required()
      ->type_name("FILE.zgt");
  app->add_option("-o,--output", options->out, "the file to write, - for standard output")
      ->required()
      ->type_name(outType);
  return {app, [options, drawing] { return RunDraw(drawing, *options); }};
}

}  // namespace

Command AddPrintCommand(CLI::App& parser) {
  return AddDrawCommand(parser, "print", "Write the printed page as a one-page PDF.", "OUT.pdf",
                        Drawing::kPrintedPage);
}

Command AddRenderCommand(CLI::App& parser) {
  return AddDrawCommand(parser, "render", "Write the window picture (1024 x 800) as a PNG.",
                        "OUT.png", Drawing::kWindowPicture);
}

}  // namespace zig::cli
