#include "app/info_options.h"

#include <string_view>

#include "core/program_version.h"

namespace zig {
namespace {

constexpr std::string_view kUsage = R"(usage: zigguret [FILE.zgt]

Composes and solves tower-visibility puzzles in a window. FILE.zgt, a puzzle
data file, is loaded at start-up as the load command loads it; a file that
cannot be loaded leaves a read error on the status line.

options:
  --help     show this help and end
  --version  show the version and end

Qt's own options (such as -platform NAME) are taken as well.
)";

}  // namespace

bool AnswerInfoOption(int argc, const char* const* argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--help") {
      out << kUsage;
      return true;
    }
    if (word == "--version") {
      out << "zigguret " << kProgramVersion << '\n';
      return true;
    }
  }
  return false;
}

}  // namespace zig
