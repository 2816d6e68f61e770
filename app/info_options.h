// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zig {

// The window program's command line, read before the application object
// exists so that --help, --version and mistakes need no display.
struct StartOptions {
  // The puzzle file to load: the first argument that is no option, or the
  // one right after "--", whatever it starts with.
  std::optional<std::string> file;
  // The program name and Qt's own options (-platform NAME, -style S...),
  // for the application object; nothing after "--" goes there, so that Qt
  // cannot take a file name for one of its options.
  std::vector<std::string> qtArguments;
};

// Reads the arguments into options. Answers --help and --version on out,
// and reports an unknown option (or one of Qt's without its value) on err
// in one line with the hint to --help. Returns the exit code when the
// program should end there: 0 after --help or --version, 2 after a mistake.
std::optional<int> ReadStartOptions(int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err, StartOptions& options);

// The arguments as the application object's command line: the program name,
// then "--" and the file when there is one.
std::vector<std::string> ShellArguments(const StartOptions& options);

}  // namespace zig
