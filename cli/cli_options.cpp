/*
 * Turns command-line text into checked values; both functions return std::nullopt on success and a
 * readable reason on failure. ParseArguments walks the words once, sorting them into options and
 * positionals, and tests the positional count and the required names only after the walk.
 * ParseClueList cuts one text at its commas and stops at the first bad item, so out can hold a
 * partial list after a failure.
 */
#include "cli/cli_options.h"

#include <charconv>

namespace zig::cli {

std::optional<std::string> ParseArguments(const std::vector<std::string>& words,
                                          const CommandShape& shape, Arguments& out) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    // A lone "-" has size 1, so it is a positional argument and not an option.
    if (word.size() > 1 && word[0] == '-') {
      std::string value;
      bool inlineValue = false;
      if (const std::size_t eq = word.find('=');
          word.rfind("--", 0) == 0 && eq != std::string::npos) {
        value = word.substr(eq + 1);
        word.resize(eq);
        inlineValue = true;
      }
      if (out.options.count(word) != 0) return "option " + word + " given twice";
      // A flag with an inline value, such as --json=1, skips this branch and is refused as unknown
      // unless valueOptions lists it too.
      if (shape.flags.count(word) != 0 && !inlineValue) {
        out.options[word] = "";
      } else if (shape.valueOptions.count(word) != 0) {
        if (!inlineValue) {
          if (i + 1 >= words.size()) return "option " + word + " needs a value";
          // The next word is taken whole even when it starts with a dash, and ++i keeps the loop
          // from reading it again.
          value = words[++i];
        }
        if (value.empty()) return "option " + word + " needs a value";
        out.options[word] = value;
      } else {
        return "unknown option " + word + " for " + out.command;
      }
    } else {
      out.positional.push_back(word);
    }
  }
  if (static_cast<int>(out.positional.size()) != shape.positionalCount) {
    return out.command + " takes " + std::to_string(shape.positionalCount) + " argument" +
           (shape.positionalCount == 1 ? "" : "s") + ", got " +
           std::to_string(out.positional.size());
  }
  for (const std::string& name : shape.required) {
    if (out.options.count(name) == 0) return out.command + " needs " + name;
  }
  return std::nullopt;
}

std::optional<std::string> ParseClueList(const std::string& text, int count, int max,
                                         std::vector<int>& out) {
  out.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    int value = -1;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    // from_chars skips no blanks and may stop early, so end must reach the end of the item: "4x"
    // and " 4" fail, as does the empty item after the last comma of "1,2,".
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

}  // namespace zig::cli
