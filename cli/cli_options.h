#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zig::cli {

// Exit codes of zigguret-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1;  // the output file could not be written
inline constexpr int kExitUsage = 2;        // bad arguments or an unusable puzzle file

// One command line: the command word, its positional arguments and its
// options (each given at most once).
struct Arguments {
  std::string command;
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "-o" -> value; flags map to ""

  bool Has(const std::string& name) const { return options.count(name) != 0; }
  std::string Get(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
  }
};

// What each command accepts.
struct CommandShape {
  int positionalCount = 0;
  std::set<std::string> valueOptions;  // options followed by a value
  std::set<std::string> flags;         // options on their own
  std::set<std::string> required;
};

// Splits argv (after the command word) according to shape. Returns the
// reason when the line does not fit.
std::optional<std::string> ParseArguments(const std::vector<std::string>& words,
                                          const CommandShape& shape, Arguments& out);

// A list of exactly `count` whole numbers 0..max separated by commas.
std::optional<std::string> ParseClueList(const std::string& text, int count, int max,
                                         std::vector<int>& out);

}  // namespace zig::cli
