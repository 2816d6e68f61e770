// SPDX-License-Identifier: MIT
// print FILE and render FILE: the two commands that draw, through the
// drawing module.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands/book_options.h"
#include "cli/drawing.h"
#include "cli/messages.h"
#include "cli/output_file.h"
#include "cli/puzzle_input.h"

namespace zig::cli {
namespace {

// What a command can write: each format with the file name endings that
// choose it, the first being its own name.
struct FormatNames {
  std::vector<std::vector<std::string>> formats;
  std::string listed;   // "png, jpg, bmp or webp"
  std::string endings;  // ".png, .jpg, .jpeg, .bmp or .webp"
};

const FormatNames kPageFormats{{{"pdf"}}, "pdf", ".pdf"};
// webp needs Qt's image format plugins; without them the module says so.
const FormatNames kPictureFormats{{{"png"}, {"jpg", "jpeg"}, {"bmp"}, {"webp"}},
                                  "png, jpg, bmp or webp",
                                  ".png, .jpg, .jpeg, .bmp or .webp"};

struct DrawOptions {
  std::string file;
  std::string out;
  std::string format;
  Paper paper = Paper::kA4;  // of the printed page
  bool force = false;
};

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The format a name (a --format value or a file's ending) chooses; empty
// when it chooses none.
std::string FormatCalled(const FormatNames& names, const std::string& name) {
  const std::string lower = Lowercase(name);
  for (const std::vector<std::string>& endings : names.formats) {
    if (std::find(endings.begin(), endings.end(), lower) != endings.end()) return endings.front();
  }
  return {};
}

// The ending after the last dot of the file name, without the dot.
std::string Ending(const std::string& path) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1);
}

// The format to write, or a usage error: --format when given, otherwise the
// output file's ending; standard output has none, so it needs --format.
int ChooseFormat(const FormatNames& names, const DrawOptions& options, std::string& format) {
  if (!options.format.empty()) {
    format = FormatCalled(names, options.format);
    return kExitOk;
  }
  if (options.out == "-") {
    return UsageError("-o -: give --format " + names.listed + " to write to standard output");
  }
  format = FormatCalled(names, Ending(options.out));
  if (format.empty()) {
    return UsageError(options.out + ": the name does not end in " + names.endings +
                      "; rename it or give --format");
  }
  return kExitOk;
}

int RunDraw(Drawing drawing, const FormatNames& names, const DrawOptions& options) {
  std::string format;
  if (const int exitCode = ChooseFormat(names, options, format); exitCode != kExitOk) {
    return exitCode;
  }
  // As gzip does: a picture or page on a terminal is only noise, and can
  // leave the terminal in a strange state.
  if (options.out == "-" && !options.force && ::isatty(STDOUT_FILENO) == 1) {
    return UsageError("standard output is a terminal; redirect it, or give --force to write " +
                      format + " there");
  }
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(options.file, exitCode);
  if (!puzzle) return exitCode;
  std::string bytes;
  const IoResult drawn = DrawToBytes(drawing, format, *puzzle, bytes, options.paper);
  if (!drawn.ok) return FileError(OutputName(options.out), drawn.message, kExitWriteFailed);
  return WriteOutput(options.out, bytes);
}

// Takes only the formats' own names and endings, with a message that lists
// them.
CLI::Validator FormatValidator(const FormatNames& names) {
  return CLI::Validator(
      [&names](std::string& text) -> std::string {
        if (!FormatCalled(names, text).empty()) return {};
        return "\"" + text + "\" is not " + names.listed;
      },
      names.listed);
}

Command AddDrawCommand(CLI::App& parser, const char* name, const char* description,
                       const char* outType, Drawing drawing, const FormatNames& names) {
  auto options = std::make_shared<DrawOptions>();
  CLI::App* app = parser.add_subcommand(name, description);
  app->add_option("FILE", options->file, "the data file, - for standard input")
      ->required()
      ->type_name("FILE.zgt");
  app->add_option("-o,--output", options->out, "the file to write, - for standard output")
      ->required()
      ->type_name(outType);
  app->add_option("--format", options->format,
                  "write this format whatever the file's name; needed with -o -")
      ->type_name("FORMAT")
      ->check(FormatValidator(names));
  if (drawing == Drawing::kPrintedPage) AddPaperOption(*app, options->paper);
  app->add_flag("--force", options->force, "write to standard output even when it is a terminal");
  return {app, [options, drawing, &names] { return RunDraw(drawing, names, *options); }};
}

}  // namespace

Command AddPrintCommand(CLI::App& parser) {
  return AddDrawCommand(parser, "print", "Write the printed page as a one-page PDF.", "OUT.pdf",
                        Drawing::kPrintedPage, kPageFormats);
}

Command AddRenderCommand(CLI::App& parser) {
  return AddDrawCommand(parser, "render",
                        "Write the window picture (1024 x 800) as an image: png, jpg, bmp or webp, "
                        "as the file's name ends.",
                        "OUT.png", Drawing::kWindowPicture, kPictureFormats);
}

}  // namespace zig::cli
