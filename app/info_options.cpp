// SPDX-License-Identifier: MIT
#include "app/info_options.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/program_version.h"

namespace zig {
namespace {

// Sorts the command line into a puzzle file and the arguments meant for Qt, or ends the program
// early with an exit code. ReadStartOptions goes over the arguments twice: first for the help and
// version requests, then to classify each word with OptionName and the two lists of Qt options.
// ShellArguments later builds a shorter command line from the result, so it needs options that
// ReadStartOptions has filled.
constexpr std::string_view kUsage = R"(usage: zigguret [OPTIONS] [--] [FILE.zgt]

Composes and solves tower-visibility puzzles in a window. FILE.zgt, a puzzle
data file, is loaded at start-up as the load command loads it; a file that
cannot be loaded leaves a read error on the status line.

options:
  --help     show this help and end
  --version  show the version and end
  --         end the options: the next argument is the file, even when it
             starts with "-"

Qt's own options (such as -platform NAME or -style NAME) are taken as well.

exit status: 0 the window was closed (or --help, --version), 1 no display
could be opened (zigguret-cli works without one), 2 an unknown option.
)";

// Qt's options that take the next argument as their value, and those that
// take none. Each may be written with one dash or two.
constexpr std::string_view kQtValueOptions[] = {"platform",
                                                "platformpluginpath",
                                                "platformtheme",
                                                "plugin",
                                                "qwindowgeometry",
                                                "qwindowicon",
                                                "qwindowtitle",
                                                "session",
                                                "display",
                                                "geometry",
                                                "title",
                                                "icon",
                                                "name",
                                                "style",
                                                "stylesheet",
                                                "qmljsdebugger",
                                                "visual",
                                                "ncols"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb",     "dograb",
                                         "sync",    "cmap",        "testability"};

// N comes from the array itself, so both lists can grow without a separate count. Names must match
// in full.
template <std::size_t N>
bool Among(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The option's name without its dashes, and without "=value".
std::string_view OptionName(std::string_view word, bool& hasValue) {
  // The word must start with a dash, which the caller has checked. "--style=fusion" gives "style"
  // with hasValue true; without "=", find returns npos and substr keeps the whole rest.
  word.remove_prefix(word.starts_with("--") ? 2 : 1);
  const std::size_t equals = word.find('=');
  hasValue = equals != std::string_view::npos;
  return word.substr(0, equals);
}

// Returns the exit code so that a caller can report and leave in one statement.
int Mistake(std::ostream& err, const std::string& reason) {
  err << "zigguret: " << reason << " (see zigguret --help)\n";
  return 2;
}

}  // namespace

std::optional<int> ReadStartOptions(int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err, StartOptions& options) {
  options = StartOptions{};
  // The program name is put in even when argc is 0, so qtArguments is never empty after this and
  // ShellArguments can take its front.
  options.qtArguments.emplace_back(argc > 0 ? argv[0] : "zigguret");
  // --help and --version win over anything else before "--".
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    const std::string_view word = argv[i];
    if (word == "--help") {
      out << kUsage;
      return 0;
    }
    if (word == "--version") {
      out << "zigguret " << kProgramVersion << '\n';
      return 0;
    }
  }
  // Unknown options are noticed only in this second pass, so "--bogus --help" has already printed
  // the help and returned 0.
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") {
      // A file named earlier wins: "a.zgt -- b.zgt" keeps a.zgt. Whatever follows this argument is
      // not looked at.
      if (i + 1 < argc && !options.file) options.file = argv[i + 1];
      break;
    }
    // A lone "-" counts as a file name, not as an option. Further file names after the first are
    // passed over without a message.
    if (!word.starts_with("-") || word == "-") {
      if (!options.file) options.file = std::string(word);
      continue;
    }
    bool hasValue = false;
    const std::string_view name = OptionName(word, hasValue);
    if (Among(kQtValueOptions, name)) {
      options.qtArguments.emplace_back(word);
      if (hasValue) continue;
      if (i + 1 >= argc) return Mistake(err, "option " + std::string(word) + " needs a value");
      // Stepping i here keeps the value from being read as a word of its own: in "-style fusion
      // a.zgt" the file is a.zgt, not fusion. The value may itself begin with a dash.
      options.qtArguments.emplace_back(argv[++i]);
    } else if (Among(kQtFlags, name) && !hasValue) {
      options.qtArguments.emplace_back(word);
    } else {
      // A flag given a value, such as "-sync=1", is refused here too.
      return Mistake(err, "unknown option \"" + std::string(word) + "\"");
    }
  }
  return std::nullopt;
}

std::vector<std::string> ShellArguments(const StartOptions& options) {
  std::vector<std::string> args = {options.qtArguments.front()};
  // The "--" lets a file name that starts with a dash be read back as a file.
  if (options.file) args.insert(args.end(), {"--", *options.file});
  return args;
}

}  // namespace zig
