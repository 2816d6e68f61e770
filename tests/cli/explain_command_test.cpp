// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace zig::test {
namespace {

using Json = nlohmann::json;

// Runs the command-line program as a child process and checks what its explain command prints, as
// text and as JSON. The fixture gives each test its own temporary directory, and Puzzle has the
// program's own new command write a puzzle file there, which must succeed before explain can read
// it. RunCli hands back the exit code and the whole standard output, which the tests then split
// into lines, search or parse.
struct Ran {
  // Stays -1 when the pipe cannot be opened or the child does not exit normally, so a comparison
  // with 0 fails.
  int exitCode = -1;
  std::string out;
};

Ran RunCli(const std::string& arguments) {
  Ran ran;
  // The string goes through the shell, which is why Puzzle puts single quotes around the id. Error
  // output is dropped and cannot explain a failure here.
  const std::string command = std::string(ZIG_CLI_PATH) + " " + arguments + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return ran;
  std::array<char, 4096> buffer;
  std::size_t got = 0;
  // Reads to the end before pclose, so that a child with more output than the pipe holds can
  // finish writing. The buffer has no terminator, hence the explicit length.
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    ran.out.append(buffer.data(), got);
  const int status = ::pclose(pipe);
  // pclose gives a wait status, not the exit code itself.
  ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// A final newline adds no empty line: "a\nb\n" gives two, so lines.back() is the last line
// printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ExplainCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run side by side out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("zig-explain-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A data file of the game id's clues.
  std::string Puzzle(const std::string& id) {
    // The name is fixed, so a second call within a test reuses the path; use one puzzle's output
    // before making the next.
    const std::string path = (dir_ / "p.zgt").string();
    EXPECT_EQ(RunCli("new --from '" + id + "' -o " + path).exitCode, 0);
    return path;
  }

  std::filesystem::path dir_;
};

// The rules dialog's 4×4 example.
constexpr const char* kExample = "4:/2//4/3//2///2/3///2//";
// A 7×7 of the peer program that needs suppositions.
constexpr const char* kWithTrials = "7:3//6/////4/4//3/3/2/3//3/4////3/4/2/2/6///";

TEST_F(ExplainCommand, OneStepALineThenTheLevelAndTheCounts) {
  const Ran ran = RunCli("explain " + Puzzle(kExample));
  ASSERT_EQ(ran.exitCode, 0);
  const std::vector<std::string> lines = Lines(ran.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(ran.out.find(": the only place for "), std::string::npos) << ran.out;
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
  EXPECT_EQ(lines[lines.size() - 2].rfind("level: ", 0), 0u) << ran.out;
  EXPECT_EQ(lines.back().rfind("steps: ", 0), 0u) << ran.out;

  const Ran one = RunCli("explain --steps 1 " + Puzzle(kExample));
  const std::vector<std::string> first = Lines(one.out);
  // The step and that more follow; the level rates the whole path, so only
  // a run without --steps prints it.
  ASSERT_EQ(first.size(), 2u) << one.out;
  EXPECT_EQ(first[0], lines[0]);
  EXPECT_EQ(one.out.find("level: "), std::string::npos) << one.out;
  const Json hint = Json::parse(RunCli("explain --json --steps 1 " + Puzzle(kExample)).out);
  EXPECT_EQ(hint["verdict"], "explained");
  EXPECT_EQ(hint["steps"].size(), 1u);
  EXPECT_TRUE(hint["level"].is_null());
  EXPECT_TRUE(hint["level_name"].is_null());
}

TEST_F(ExplainCommand, JsonHasTheDocumentedKeys) {
  const Json json = Json::parse(RunCli("explain --json " + Puzzle(kWithTrials)).out);
  EXPECT_EQ(json["verdict"], "explained");
  EXPECT_TRUE(json["level"].is_number_integer());
  EXPECT_TRUE(json["level_name"].is_string());
  ASSERT_TRUE(json["steps"].is_array());
  bool sawTrial = false;
  for (const Json& step : json["steps"]) {
    for (const char* key : {"rule", "reads", "places", "excludes"})
      EXPECT_TRUE(step.contains(key)) << key;
    for (const Json& cell : step["reads"]) {
      // Coordinates count from 1: a zero-based first number would fail here on the 7×7 board.
      EXPECT_GE(cell[0].get<int>(), 1);
      EXPECT_LE(cell[1].get<int>(), 7);
    }
    if (step.contains("trial")) {
      sawTrial = true;
      EXPECT_EQ(step["trial"]["tried"].size(), 3u);
      EXPECT_FALSE(step["trial"]["steps"].empty());
      // The supposition tried is what the step then rules out, in the same three numbers.
      EXPECT_EQ(step["excludes"][0], step["trial"]["tried"]);
    }
  }
  EXPECT_TRUE(sawTrial);
  EXPECT_GT(json["rules"]["trial"].get<int>(), 0);
}

// A peer's hard 6x6 that our suppositions cannot finish but a line's
// orders can: the path stops, and the level is still given.
TEST_F(ExplainCommand, AStuckPathIsRatedByTheTechniques) {
  const std::string file = Puzzle("6://1///3///5/2/4//2/3/3////2//3//3/");
  const Json json = Json::parse(RunCli("explain --json " + file).out);
  EXPECT_EQ(json["verdict"], "stuck");
  EXPECT_EQ(json["level"], 3);
  EXPECT_EQ(json["level_name"], "Hard");
  const std::string text = RunCli("explain " + file).out;
  EXPECT_NE(text.find("stuck: no step follows from these rules\nlevel: 3 Hard\n"),
            std::string::npos)
      << text;
}

TEST_F(ExplainCommand, NoPathWhereTheCluesAdmitSeveralSolutionsOrNone) {
  const struct {
    const char* id;
    // Without clues many squares fit. Two top clues 1 side by side would each need the 4 in the
    // first row, so no square does.
    const char* verdict;
  } cases[] = {{"4:///////////////", "several"}, {"4:1/1//////////////", "none"}};
  for (const auto& c : cases) {
    const Json json = Json::parse(RunCli("explain --json " + Puzzle(c.id)).out);
    EXPECT_EQ(json["verdict"], c.verdict) << c.id;
    EXPECT_TRUE(json["level"].is_null());
    EXPECT_TRUE(json["steps"].empty());
  }
}

}  // namespace
}  // namespace zig::test
