// SPDX-License-Identifier: MIT
// show FILE...: everything each puzzle file holds, as text or JSON.

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/file_reports.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_json.h"
#include "cli/puzzle_report.h"

namespace zig::cli {
namespace {

// Loads each named puzzle file and prints it as a text report or a JSON object. The callback made
// by AddShowCommand passes ReportEachFile a function that runs ShowFile for one file, writing to a
// stream whose text ReportEachFile then prints.
struct ShowOptions {
  std::vector<std::string> files;
  JsonForm json;
};

int ShowFile(const std::string& file, bool json, std::ostream& out) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(file, exitCode);
  // Nothing has been written to out here, so ReportEachFile prints no report for this file, counts
  // its exit code and goes on with the next.
  if (!puzzle) return exitCode;
  out << (json ? JsonText(PuzzleJson(*puzzle, file)) : PuzzleReport(*puzzle));
  return kExitOk;
}

}  // namespace

Command AddShowCommand(CLI::App& parser) {
  auto options = std::make_shared<ShowOptions>();
  CLI::App* app = parser.add_subcommand(
      "show", "Print size, mode, status, clues, field, candidates and history.");
  AddFileOperands(*app, options->files);
  AddJsonOptions(*app, options->json, "print one JSON object a file");
  return {app, [options] {
            return ReportEachFile(options->files, options->json,
                                  [&](const std::string& file, std::ostream& out) {
                                    return ShowFile(file, options->json.Wanted(), out);
                                  });
          }};
}

}  // namespace zig::cli
