// SPDX-License-Identifier: MIT
// The built zigguret-cli run as an installation holds it: from a prefix of
// its own with the SAT module there, missing or broken, and under a small
// address-space limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "io/io_test_support.h"

namespace zig {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

struct Ran {
  int exitCode = -1;  // 128 + the signal when one ended the program
  std::string out;
  std::string err;
};

// Runs a program with standard output and error in files of `dir`, with its
// address space limited to `limitBytes` when that is above 0.
Ran RunProgram(const std::string& program, const std::vector<std::string>& args, const TempDir& dir,
               rlim_t limitBytes = 0) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string outPath = dir.File("stdout");
  const std::string errPath = dir.File("stderr");
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
    if (limitBytes > 0) {
      const rlimit limit{limitBytes, limitBytes};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  Ran run;
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadBytes(outPath);
  run.err = ReadBytes(errPath);
  return run;
}

// A clue set that the own search hands over to the SAT engine, which shows
// two solutions in well under a second.
const std::vector<std::string> kHandedOver = {
    "new",      "12",
    "--top",    "3,3,3,0,3,2,5,0,4,0,0,3",
    "--bottom", "2,4,0,0,5,0,2,0,3,4,2,3",
    "--left",   "2,4,0,0,0,0,2,4,1,4,3,0",
    "--right",  "3,2,5,3,7,0,6,0,0,2,4,4",
};

class EngineLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    puzzle_ = dir_.File("hard12.zgt");
    std::vector<std::string> args = kHandedOver;
    args.insert(args.end(), {"-o", puzzle_});
    ASSERT_EQ(RunProgram(ZIG_CLI_PATH, args, dir_).exitCode, 0);
  }

  // A copy of the program in a prefix of its own, whose module folder holds
  // what `module` says: nothing, garbage, or the built engine.
  std::string Install(const std::string& name, const std::string& module) {
    const std::filesystem::path prefix = dir_.path() / name;
    const std::filesystem::path modules = prefix / "lib" / "zigguret" / "modules";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(modules);
    const std::filesystem::path program = prefix / "bin" / "zigguret-cli";
    std::filesystem::copy_file(ZIG_CLI_PATH, program);
    if (module == "garbage") WriteBytes((modules / "sat.so").string(), "not a module\n");
    if (module == "built") std::filesystem::copy_file(ZIG_SAT_MODULE_PATH, modules / "sat.so");
    return program.string();
  }

  TempDir dir_;
  std::string puzzle_;
};

TEST_F(EngineLayoutTest, CheckWithoutAUsableEngineIsUnknownForThatReason) {
  struct Case {
    const char* module;
    int exitCode;
    const char* verdict;
    const char* reason;  // nullptr: none
  };
  const Case cases[] = {
      {"missing", 3, "unknown", "engine-missing"},
      {"garbage", 3, "unknown", "engine-missing"},
      {"built", 0, "several", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    const std::string program = Install(c.module, c.module);
    const Ran text = RunProgram(program, {"check", puzzle_, "--time", "60"}, dir_);
    EXPECT_EQ(text.exitCode, c.exitCode) << text.err;
    EXPECT_NE(text.out.find(std::string("verdict: ") + c.verdict + "\n"), std::string::npos)
        << text.out;
    const Ran json = RunProgram(program, {"check", puzzle_, "--json", "--time", "60"}, dir_);
    EXPECT_EQ(json.exitCode, c.exitCode) << json.err;
    const nlohmann::json report = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << json.out;
    EXPECT_EQ(report["verdict"], c.verdict);
    if (c.reason == nullptr) {
      EXPECT_TRUE(report["reason"].is_null()) << json.out;
      EXPECT_EQ(text.out.find("reason:"), std::string::npos) << text.out;
      continue;
    }
    EXPECT_EQ(report["reason"], c.reason);
    EXPECT_NE(text.out.find(std::string("reason: ") + c.reason + "\n"), std::string::npos)
        << text.out;
    // Not the time: the limit was generous.
    EXPECT_EQ(text.err.find("time"), std::string::npos) << text.err;
    EXPECT_NE(text.err.find("sat.so"), std::string::npos) << text.err;
  }
}

// Short of memory, a command ends with a message and an exit code of its
// own, whatever part of its work the limit hits: never by a signal. One
// limit per test, in megabytes of address space.
class ShortMemoryTest : public EngineLayoutTest, public ::testing::WithParamInterface<rlim_t> {};

TEST_P(ShortMemoryTest, EveryCommandEndsWithAMessage) {
#ifdef ZIG_SANITIZED
  GTEST_SKIP() << "the sanitizers' shadow memory needs far more address space than any limit";
#endif
  const std::string program = ZIG_CLI_PATH;
  const std::string small = dir_.File("small.zgt");
  ASSERT_EQ(RunProgram(program, {"new", "6", "--top", "1,2,3,4,5,6", "-o", small}, dir_).exitCode,
            0);
  const std::vector<std::vector<std::string>> commands = {
      {"check", puzzle_},
      {"check", puzzle_, "--json", "--clues"},
      {"check", small, "--clues"},
      {"solve", puzzle_},
      {"show", puzzle_, "--json"},
      {"export", small, "-o", dir_.File("small.txt")},
      {"render", small, "-o", dir_.File("small.png")},
      {"print", small, "-o", dir_.File("small.pdf")},
      {"generate", "6", "--jobs", "2", "--time", "5", "-o", dir_.File("made.zgt")},
      {"new", "5", "-o", dir_.File("new.zgt")},
  };
  const rlim_t megabytes = GetParam();
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args[0] + " " + args.back());
    const Ran run = RunProgram(program, args, dir_, megabytes << 20);
    EXPECT_LT(run.exitCode, 128) << run.err;
    if (run.exitCode != 0) {
      EXPECT_FALSE(run.err.empty());
    }
    // The time was ample and the engine is there: only memory leaves the
    // verdict open.
    if (args[0] == "check" && run.exitCode == 3) {
      EXPECT_TRUE(run.out.find("reason: memory\n") != std::string::npos ||
                  run.out.find("\"reason\": \"memory\"") != std::string::npos)
          << run.out;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Megabytes, ShortMemoryTest,
                         ::testing::Values(20, 30, 40, 50, 64, 80, 90, 100, 160, 256));

}  // namespace
}  // namespace zig
