// SPDX-License-Identifier: MIT
#pragma once

// What the commands that report on puzzle files (check, show, solve) share:
// several files in one run, one report each, and the forms of their JSON.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zig::cli {

// --json (indented), --json=compact and --compact (one object a line).
struct JsonForm {
  std::string json;  // empty without --json, "true" for --json, else its value
  bool compact = false;

  bool Wanted() const { return !json.empty() || compact; }
  bool Compact() const { return compact || json == "compact"; }
};

// Adds --json[=compact] and --compact to a command; what says what --json
// prints.
void AddJsonOptions(CLI::App& command, JsonForm& form, const std::string& what);

// Adds the FILE operand, one file or more.
void AddFileOperands(CLI::App& command, std::vector<std::string>& files);

// Writes one file's report to out and returns the exit code.
using FileReport = std::function<int(const std::string& file, std::ostream& out)>;

// Runs report for each file in turn and prints what it wrote: a JSON object
// with "file" first (added where the report lacks it), indented or on one
// line as form asks; with several files, a text report under a line
// "file: NAME", the reports apart by an empty line. Anything else (a data
// file written to standard output) passes unchanged. A file that fails is
// reported and the rest go on; the exit code is the worst of all.
int ReportEachFile(const std::vector<std::string>& files, const JsonForm& form,
                   const FileReport& report);

// The worse of two exit codes: unusable input over a failed write over a
// time that ran out over success.
int WorseExit(int a, int b);

}  // namespace zig::cli
