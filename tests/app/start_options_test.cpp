// The window program's --help and --version, run as built, with no display
// and no Qt platform named: both answer and end without one.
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

// Runs the built zigguret with these arguments, capturing its output.
Outcome RunZigguret(std::vector<std::string> args) {
  std::string folderName = (std::filesystem::temp_directory_path() / "zigguret-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(folderName.data());
  const std::string outPath = folder / "stdout", errPath = folder / "stderr";

  args.insert(args.begin(), ZIGGURET_PATH);
  std::vector<char*> argv;
  for (std::string& word : args) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = EnvironmentWithoutDisplay();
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
      {{"--help"}, "usage: zigguret [FILE.zgt]\n"},
      {{"--version"}, version.c_str()},
      {{"puzzle.zgt", "--version"}, version.c_str()},
      {{"-x", "--help", "--version"}, "usage: zigguret [FILE.zgt]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const Outcome o = RunZigguret(c.args);
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(o.out.starts_with(c.expectedStart)) << o.out;
    EXPECT_EQ(o.err, "");
  }
}

// Any other argument still starts the window, which cannot open here.
TEST(StartOptionsTest, OtherArgumentsStillNeedADisplay) {
  for (const char* arg : {"-h", "--helpful", "version"}) {
    SCOPED_TRACE(arg);
    const Outcome o = RunZigguret({arg});
    EXPECT_NE(o.exitCode, 0);
    EXPECT_EQ(o.out, "");
  }
}

}  // namespace
}  // namespace zig::test
