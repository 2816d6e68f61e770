// SPDX-License-Identifier: MIT
// The window program's command line, run as built, with no display and no Qt
// platform named: --help, --version and mistakes are answered without one,
// and what needs one ends in one line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_version.h"

extern char** environ;

namespace zig::test {
namespace {

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The environment of this process without anything that names a display or
// a Qt platform.
std::vector<std::string> EnvironmentWithoutDisplay() {
  const std::string_view dropped[] = {
      "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_SESSION_TYPE="};
  std::vector<std::string> kept;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    bool drop = false;
    for (std::string_view prefix : dropped) drop = drop || text.starts_with(prefix);
    if (!drop) kept.emplace_back(text);
  }
  return kept;
}

// Runs the built zigguret with these arguments, capturing its output, with
// the extra environment entries given.
Outcome RunZigguret(std::vector<std::string> args, const std::vector<std::string>& extra = {}) {
  std::string folderName = (std::filesystem::temp_directory_path() / "zigguret-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(folderName.data());
  const std::string outPath = folder / "stdout", errPath = folder / "stderr";

  args.insert(args.begin(), ZIGGURET_PATH);
  std::vector<char*> argv;
  for (std::string& word : args) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = EnvironmentWithoutDisplay();
  environment.insert(environment.end(), extra.begin(), extra.end());
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  Outcome outcome;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  outcome.out = ReadFile(outPath);
  outcome.err = ReadFile(errPath);
  std::filesystem::remove_all(folder);
  return outcome;
}

TEST(StartOptionsTest, HelpAndVersionNeedNoDisplay) {
  const std::string version = std::string("zigguret ") + kProgramVersion + "\n";
  struct Case {
    std::vector<std::string> args;
    const char* expectedStart;
  };
  const Case cases[] = {
      {{"--help"}, "usage: zigguret [OPTIONS] [--] [FILE.zgt]\n"},
      {{"--version"}, version.c_str()},
      {{"puzzle.zgt", "--version"}, version.c_str()},
      {{"-x", "--help", "--version"}, "usage: zigguret [OPTIONS] [--] [FILE.zgt]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const Outcome o = RunZigguret(c.args);
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(o.out.starts_with(c.expectedStart)) << o.out;
    EXPECT_EQ(o.err, "");
  }
}

constexpr const char* kNoDisplay =
    "zigguret: cannot open a display; set DISPLAY or use zigguret-cli\n";

// An unknown option is refused before any display is needed; what is left
// starts the window, which cannot open here: one line and status 1, never
// Qt's abort. Nothing after "--" is an option.
TEST(StartOptionsTest, MistakesAndAMissingDisplayEndInOneLine) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {{"--bogus"}, 2, "zigguret: unknown option \"--bogus\" (see zigguret --help)\n"},
      {{"-h"}, 2, "zigguret: unknown option \"-h\" (see zigguret --help)\n"},
      {{"puzzle.zgt", "--helpful"},
       2,
       "zigguret: unknown option \"--helpful\" (see zigguret --help)\n"},
      {{"-platform"}, 2, "zigguret: option -platform needs a value (see zigguret --help)\n"},
      {{"--reverse=yes"}, 2, "zigguret: unknown option \"--reverse=yes\" (see zigguret --help)\n"},
      {{}, 1, kNoDisplay},
      {{"puzzle.zgt"}, 1, kNoDisplay},
      {{"version"}, 1, kNoDisplay},
      {{"--", "--bogus"}, 1, kNoDisplay},
      {{"--", "--help"}, 1, kNoDisplay},
      {{"--", "-odd.zgt", "--version"}, 1, kNoDisplay},
      {{"-style", "fusion", "--reverse", "puzzle.zgt"}, 1, kNoDisplay},
      {{"--platform", "xcb", "-"}, 1, kNoDisplay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args.front() + " ...");
    const Outcome o = RunZigguret(c.args);
    EXPECT_EQ(o.exitCode, c.exitCode);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
  }
}

// A display that is named but cannot be reached ends the same way.
TEST(StartOptionsTest, AnUnreachableDisplayEndsInOneLine) {
  const Outcome o = RunZigguret({}, {"DISPLAY=:4711", "QT_QPA_PLATFORM=xcb"});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, kNoDisplay);
}

}  // namespace
}  // namespace zig::test
