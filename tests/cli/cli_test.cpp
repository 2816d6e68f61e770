// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/program_version.h"
#include "core/puzzle_clues.h"
#include "io/data_file.h"
#include "io/io_test_support.h"
#include "io/text_export.h"

// POSIX leaves it to the program to declare this variable. It is passed on to children so that
// they see the environment of the test run.
extern char** environ;

namespace zig {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// What one finished child left behind. The defaults describe a child that was not started or could
// not be waited for, so a test expecting 0, 1, 2 or 3 fails on them.
struct Outcome {
  // The exit status, or 128 plus the signal number; -1 means there is no result at all.
  int exitCode = -1;
  // Filled only when Run captures the output itself; it stays empty when the caller names another
  // sink.
  std::string out;
  std::string err;
  long peakKilobytes = 0;  // the child's peak resident memory
};

// Where a child's standard output goes when it is not captured.
const std::string kClosedPipe = "|closed";  // a pipe nobody reads from any more
// The Linux device that opens normally and fails each write with ENOSPC, which stands in for a
// full disk.
const std::string kFullDevice = "/dev/full";

class CliTest : public ::testing::Test {
 protected:
  // Runs the built zigguret-cli with these arguments, capturing its output.
  // input, when given, is the file standard input reads; outPath, when
  // given, takes standard output instead of a capture file (kClosedPipe: a
  // pipe whose reading end is closed). env entries are added to the
  // environment.
  Outcome Run(const std::vector<std::string>& args, const std::string& input = "",
              std::string outPath = "", const std::vector<std::string>& env = {}) {
    // An empty outPath is the request for capture. This has to be remembered before the next line
    // fills outPath in.
    const bool captured = outPath.empty();
    if (captured) outPath = dir_.File("stdout");
    // The value -1 means no pipe. It is passed on as outFd, where a negative number makes Spawn
    // open outPath instead.
    int pipeEnds[2] = {-1, -1};
    if (outPath == kClosedPipe) {
      // The reading end is closed before the child exists, so no process holds it and the child's
      // first write already meets a broken pipe.
      if (::pipe(pipeEnds) != 0) return {};
      ::close(pipeEnds[0]);
    }
    // With kClosedPipe the text in outPath is not a real path; Spawn leaves it alone because outFd
    // is then 0 or more.
    const pid_t pid = Spawn(args, input, outPath, pipeEnds[1], env);
    // The child has its own copy by now. Closing ours keeps descriptors from piling up over the
    // many runs of a test.
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    Outcome outcome;
    // Wait returns after the child has ended, so the files read below are complete. When Spawn
    // gave 0, the outcome keeps its exit code of -1.
    if (pid > 0) outcome = Wait(pid);
    if (captured) outcome.out = ReadBytes(outPath);
    // Read after Wait because Wait returns a whole new Outcome, which would overwrite text stored
    // earlier.
    outcome.err = ReadBytes(dir_.File("stderr"));
    return outcome;
  }

  // Starts zigguret-cli with standard output on outFd when that is 0 or
  // more, on the file outPath otherwise, and standard error in a file.
  pid_t Spawn(const std::vector<std::string>& args, const std::string& input,
              const std::string& outPath, int outFd, const std::vector<std::string>& env = {}) {
    std::vector<std::string> words = {ZIG_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment(env);
    // The texts are checked in the Japanese of a C locale, without a
    // language chosen in the window's profile, unless a test names its own;
    // the first of a repeated name counts.
    for (const char* pin : {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=C.UTF-8"}) {
      environment.emplace_back(pin);
    }
    environment.push_back("XDG_CONFIG_HOME=" + dir_.File("no-profile"));
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    if (outFd >= 0) {
      posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    } else {
      posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644);
    }
    posix_spawn_file_actions_addopen(&actions, 2, dir_.File("stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  // How the child ended: its exit code, or 128 + the signal that ended it.
  static Outcome Wait(pid_t pid) {
    // Returned as it is, with exit code -1, when the wait itself fails.
    Outcome outcome;
    int status = 0;
    rusage usage{};
    // wait4 is used instead of waitpid because it also hands over the resource usage of this one
    // child; getrusage would mix all children waited for so far.
    if (::wait4(pid, &status, 0, &usage) != pid) return outcome;
    // With no option flags the wait returns only for a child that has ended, so not having exited
    // means a signal ended it. SIGKILL, number 9, becomes 137, the figure a shell would show.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Linux gives ru_maxrss in kilobytes, so no conversion is needed.
    outcome.peakKilobytes = usage.ru_maxrss;
    return outcome;
  }

  // Reads a data file with the library's own loader, independently of the program under test. A
  // failure is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
  // value; the caller therefore always gets a puzzle object, and its later checks run on whatever
  // was loaded.
  std::unique_ptr<PuzzleState> Load(const std::string& path) {
    auto p = std::make_unique<PuzzleState>();
    const IoResult result = LoadDataFile(*p, path);
    EXPECT_TRUE(result.ok) << path << ": " << result.message;
    return p;
  }

  // Builds a path inside the test's folder; the file need not exist.
  std::string File(const std::string& name) const { return dir_.File(name); }

  // Holds the capture files "stdout" and "stderr" as well as what a test makes, so tests should
  // not use those two names for files of their own.
  TempDir dir_;
};

// Plain substring search. An empty part is found in any text, so an empty expectation checks
// nothing.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// ordered_json keeps keys in the order they were written, so comparing this list checks the order
// of the output as well as its content.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// The keys of the JSON that show prints, in their exact order. Adding or moving a key in the
// program means changing this list, and the solve report is checked against it too.
const std::vector<std::string> kShowKeys = {
    "file",          "boardSize",      "mode",  "modeName", "status",     "statusName",
    "statusMessage", "selectedNumber", "clues", "field",    "candidates", "history"};

// Covers both ways of giving an option its value, "--top LIST" and "--right=LIST", and checks the
// result first as raw bytes and then through the loader.
TEST_F(CliTest, NewWritesACreationModePuzzle) {
  const std::string path = File("p.zgt");
  const Outcome o = Run({"new", "5", "--top", "1,2,0,5,3", "--right=0,0,0,0,4", "-o", path});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  // With -o naming a file, nothing is printed on success.
  EXPECT_EQ(o.out, "");
  const std::string disk = ReadBytes(path);
  // The same size is expected elsewhere for a board of 4, so it does not grow with the board.
  EXPECT_EQ(disk.size(), 2835u);
  // The file begins with mode 0, paint phase 2 and board size 5. The length 6 is given because the
  // first byte is NUL and would otherwise end the string at once; the literal is split because
  // "\x0100" would be read as one long hex escape.
  EXPECT_EQ(disk.substr(0, 6), std::string("\x00\x02\x05\x01"
                                           "00",
                                           6));
  const auto p = Load(path);
  EXPECT_EQ(p->status, STATUS_NONE);
  // The fourth number of "--top 1,2,0,5,3" is 5, so the list fills topLines from index 0 upwards.
  EXPECT_EQ(p->topLines[3].clue, 5);
  EXPECT_EQ(p->rightLines[4].clue, 4);
  // A side without an option gets clue 0, which means no clue.
  EXPECT_EQ(p->leftLines[0].clue, 0);
}

TEST_F(CliTest, BadArgumentsWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;  // the whole reason, or a part of the parser's own wording
  };
  const std::string out = File("never.zgt");
  const std::string missing = File("missing.zgt");
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "-o", in}).exitCode, 0);
  const std::string all = "0..18446744073709551615";
  const Case cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command \"frobnicate\""},
      // Every number is checked by the parser, in one line naming the option
      // and what it takes.
      {{"new", "3", "-o", out}, "zigguret-cli: N: 3 is not 4..12 ("},
      {{"new", "13", "-o", out}, "zigguret-cli: N: 13 is not 4..12 ("},
      {{"new", "4x", "-o", out}, "zigguret-cli: N: \"4x\" is not a whole number 4..12 ("},
      {{"new", "", "-o", out}, "zigguret-cli: N: \"\" is not a whole number 4..12 ("},
      {{"new", "+5", "-o", out}, "zigguret-cli: N: \"+5\" is not a whole number 4..12 ("},
      {{"generate", "3", "-o", out}, "zigguret-cli: N: 3 is not 4..12 ("},
      {{"generate", "99999999999999999999999", "-o", out},
       "zigguret-cli: N: 99999999999999999999999 is not 4..12 ("},
      {{"generate", "4", "--count", "0", "-o", out}, "zigguret-cli: --count: 0 is not 1 or more ("},
      {{"generate", "4", "--count=-1", "-o", out},
       "zigguret-cli: --count: \"-1\" is not a whole number 1 or more ("},
      {{"generate", "4", "--count", "2147483648", "-o", out},
       "zigguret-cli: --count: 2147483648 is not 1..2147483647 ("},
      {{"generate", "4", "--count", "1.5", "-o", out},
       "zigguret-cli: --count: \"1.5\" is not a whole number 1 or more ("},
      {{"generate", "4", "--seed", "-1", "-o", out},
       "zigguret-cli: --seed: \"-1\" is not a whole number " + all + " ("},
      {{"generate", "4", "--seed", "99999999999999999999999", "-o", out},
       "zigguret-cli: --seed: 99999999999999999999999 is not " + all + " ("},
      {{"generate", "4", "--seed", "18446744073709551616", "-o", out},
       "zigguret-cli: --seed: 18446744073709551616 is not " + all + " ("},
      {{"generate", "4", "--seed", "", "-o", out},
       "zigguret-cli: --seed: \"\" is not a whole number " + all + " ("},
      {{"generate", "4", "--seed", "x", "-o", out},
       "zigguret-cli: --seed: \"x\" is not a whole number " + all + " ("},
      {{"generate", "4", "--seed", "0x10", "-o", out},
       "zigguret-cli: --seed: \"0x10\" is not a whole number " + all + " ("},
      {{"generate", "4", "--time", "-1", "-o", out}, "zigguret-cli: --time: -1 is not 0 or more ("},
      {{"generate", "4", "--time", "nan", "-o", out},
       "zigguret-cli: --time: \"nan\" is not a number 0 or more ("},
      {{"check", in, "--time", "inf"}, "zigguret-cli: --time: \"inf\" is not a number 0 or more ("},
      {{"check", in, "--time", "-0.5"}, "zigguret-cli: --time: -0.5 is not 0 or more ("},
      {{"check", in, "--time", "1e999"},
       "zigguret-cli: --time: \"1e999\" is not a number 0 or more ("},
      {{"check", in, "--time", ""}, "zigguret-cli: --time: \"\" is not a number 0 or more ("},
      // Output formats follow the file's name; --format is needed for
      // standard output and takes only the command's own formats.
      {{"render", in, "-o", File("never.gif")},
       "zigguret-cli: " + File("never.gif") +
           ": the name does not end in .png, .jpg, .jpeg, .bmp or .webp; rename it or give "
           "--format ("},
      {{"render", in, "-o", File("never")}, "never: the name does not end in .png,"},
      {{"print", in, "-o", File("never.png")},
       "zigguret-cli: " + File("never.png") +
           ": the name does not end in .pdf; rename it or give --format ("},
      {{"render", in, "-o", "-"},
       "zigguret-cli: -o -: give --format png, jpg, bmp or webp to write to standard output ("},
      {{"print", in, "-o", "-"},
       "zigguret-cli: -o -: give --format pdf to write to standard output ("},
      {{"render", in, "-o", out, "--format", "gif"},
       "zigguret-cli: --format: \"gif\" is not png, jpg, bmp or webp ("},
      {{"print", in, "-o", out, "--format=png"}, "zigguret-cli: --format: \"png\" is not pdf ("},
      {{"new", "4"}, "--output is required"},
      {{"new", "4", "-o"}, "--output"},
      {{"new", "4", "--top", "1,2,3", "-o", out}, "--top: needs 4 clues, got 3"},
      {{"new", "4", "--left", "1,2,3,5", "-o", out}, "--left: clue \"5\" is not a number 0..4"},
      {{"new", "4", "--left", "1,,3,4", "-o", out}, "--left: clue \"\" is not a number 0..4"},
      {{"new", "4", "--top", "", "-o", out}, "--top: clue \"\" is not a number 0..4"},
      {{"new", "4", "--bottom", "1,2,3,-1", "-o", out},
       "--bottom: clue \"-1\" is not a number 0..4"},
      {{"new", "4", "-o", out, "-o", out}, "--output"},
      {{"new", "4", "--json", "-o", out}, "--json"},
      {{"show"}, "FILE is required"},
      {{"export", missing, missing, "-o", "-"}, "not expected"},
      {{"export", missing}, "--output is required"},
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--frobnicate", "show", missing}, "unknown option \"--frobnicate\""},
  };
  for (const Case& c : cases) {
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.exitCode, 2) << c.reason;
    EXPECT_TRUE(o.err.starts_with("zigguret-cli: ")) << o.err;
    EXPECT_TRUE(o.err.ends_with(" (see zigguret-cli --help)\n")) << o.err;
    EXPECT_TRUE(Contains(o.err, c.reason)) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_EQ(o.out, "");
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"in.zgt", "stderr", "stdout"}));
}

// Every command that reads a puzzle must refuse a damaged or absent file with the same message.
// Three files times five commands gives fifteen runs.
TEST_F(CliTest, UnusablePuzzleFileIsNamedWithTheReason) {
  const std::string good = File("good.zgt");
  ASSERT_EQ(Run({"new", "4", "-o", good}).exitCode, 0);
  const std::string bytes = ReadBytes(good);
  // The cut copy holds bytes 0 to 99, so reading stops at offset 100, the number in the expected
  // message.
  const std::string shortFile = File("short.zgt"), badSize = File("bad.zgt");
  WriteBytes(shortFile, bytes.substr(0, 100));
  std::string broken = bytes;
  // Offset 2 is the board size, and 13 is the first value above the largest board, 12.
  broken[2] = 13;  // a lone CR: boardSize 13
  WriteBytes(badSize, broken);
  struct Case {
    std::string file;
    std::string reason;
  };
  for (const Case& c :
       {Case{shortFile, "ends early at byte 100"}, Case{badSize, "boardSize out of range: 13"},
        Case{File("none.zgt"), "cannot open: No such file or directory"}}) {
    for (const char* command : {"show", "solve", "export", "print", "render"}) {
      const std::string name = command;
      // render and print take their format from the ending of the name. A wrong ending would be
      // refused as a bad argument and hide the complaint about the file.
      const std::string out = File(name == "print"    ? "out.pdf"
                                   : name == "render" ? "out.png"
                                                      : "out.txt");
      std::vector<std::string> args = {command, c.file};
      // show has no output file here, so it gets only the puzzle's name.
      if (std::string(command) != "show") args.insert(args.end(), {"-o", out});
      const Outcome o = Run(args);
      EXPECT_EQ(o.exitCode, 2) << command << " " << c.reason;
      // The whole text is compared: program, file, reason, and no hint at the help, because the
      // command line itself was right.
      EXPECT_EQ(o.err, "zigguret-cli: " + c.file + ": " + c.reason + "\n") << command;
      EXPECT_EQ(o.out, "");
      // The input is refused before the output is created, so not even an empty file may be there.
      EXPECT_FALSE(std::filesystem::exists(out)) << command;
    }
  }
}

// Solving counts as done whatever it finds: a contradiction or an unsolved board still ends with
// exit code 0, and the first line of the report tells which it was.
TEST_F(CliTest, SolveReportsEachOutcome) {
  // A clue counts the towers seen from its side. In the contradiction case each left clue is 4 on
  // a board of 4, so each row would have to read 1 2 3 4 and the first column would hold four 1s;
  // the report shows the 1 in the top row and the rest of that row open.
  struct Case {
    const char* name;
    std::vector<std::string> clues;
    // The complete first line of the report, with its newline.
    std::string firstLine;
    // The top row as printed, each cell three characters wide and a dot for an empty one.
    std::string fieldRow0;
  };
  // Every clue of the 4 by 4 square whose rows are 1234, 2341, 3412, 4123.
  const Case cases[] = {
      {"unique",
       {"--top", "4,3,2,1", "--bottom", "1,2,2,2", "--left", "4,3,2,1", "--right", "1,2,2,2"},
       "outcome: solved\n",
       "  1  2  3  4\n"},
      {"contradiction",
       {"--left", "4,4,4,4"},
       "outcome: no-solution この問題は成立していません\n",
       "  1  .  .  .\n"},
      // Both clue-1 towers of column 2 end in the bottom row, which the
      // solve fills as 4 2 4 1.
      {"contradiction that fills the field",
       {"--top", "0,0,1,0", "--bottom", "0,0,1,0", "--left", "0,0,0,1"},
       "outcome: no-solution この問題は成立していません\n",
       "  1  3  4  2\n"},
      {"no clues", {}, "outcome: cannot-solve このプログラムでは解けません\n", "  .  .  .  .\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string in = File("in.zgt"), out = File("out.zgt");
    // Each case writes in.zgt anew; the clue options follow -o, since their order does not matter.
    std::vector<std::string> args = {"new", "4", "-o", in};
    args.insert(args.end(), c.clues.begin(), c.clues.end());
    ASSERT_EQ(Run(args).exitCode, 0);
    const Outcome o = Run({"solve", in, "-o", out});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Takes the first line with its newline. If there were none, npos + 1 wraps to 0 and the empty
    // text fails the comparison.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n') + 1), c.firstLine);
    // The heading is part of the searched text, so the row must be the first one of the field and
    // not just any row.
    EXPECT_TRUE(Contains(o.out, "field:\n" + c.fieldRow0)) << o.out;
    const auto p = Load(out);
    EXPECT_EQ(p->mode, MODE_AUTO_SOLVED);
    EXPECT_EQ(p->paintPhase, 1);  // the loader's; the file holds 2
    // Offset 1 of the file is the paint phase, read raw because the loader puts its own value in
    // place of the stored one.
    EXPECT_EQ(ReadBytes(out)[1], 2);
  }
  // Uses in.zgt as the last case of the table left it, with no clues, so that case has to stay
  // last. With nothing ruled out, the first cell still lists 1 to 4.
  const Outcome empty = Run({"solve", File("in.zgt")});
  EXPECT_TRUE(Contains(empty.out, "candidates:\n  column 0 row 0: 1 2 3 4\n")) << empty.out;
}

// A puzzle saved half-way through an answer goes back to the start of the
// answer before auto-solve, as the buttons would take it.
TEST_F(CliTest, SolveFromAnAnswerInProgress) {
  // Built in memory because the "new" command only makes puzzles in creation mode, not ones with
  // an answer under way.
  auto p = std::make_unique<PuzzleState>();
  p->boardSize = 4;
  p->paintPhase = 2;
  p->mode = MODE_ANSWERING;
  p->selectedNumber = 3;
  p->historyLength = 2;
  // The second of two history entries. Going back to the start sets the length to 0 but does not
  // wipe the arrays, and this value is there to show it.
  p->historyColumn[1] = 2;
  // A wrong answer on purpose: the left clue 4 set below demands 1 in this cell, so a solve that
  // kept the 3 could not give the expected result.
  p->cells[0][0].value = 3;
  p->leftLines[0].clue = 4;
  const std::string in = File("answering.zgt"), out = File("solved.zgt");
  ASSERT_TRUE(SaveDataFile(*p, in).ok);
  ASSERT_EQ(Run({"solve", in, "-o", out}).exitCode, 0);
  const auto solved = Load(out);
  EXPECT_EQ(solved->mode, MODE_AUTO_SOLVED);
  EXPECT_EQ(solved->historyLength, 0);
  EXPECT_EQ(solved->historyColumn[1], 2);  // entries stay, as in the program
  EXPECT_EQ(solved->selectedNumber, 3);
  EXPECT_EQ(solved->cells[0][0].value, 1);  // clue 4 from the left: 1 first
}

// Saves one puzzle with something noticeable in each section and reads it through both forms of
// the report. In memory cells are indexed by column and then row, while the JSON arrays go by row
// and then column.
TEST_F(CliTest, ShowAsTextAndJson) {
  auto p = std::make_unique<PuzzleState>();
  p->boardSize = 4;
  p->mode = MODE_ANSWERING;
  p->status = STATUS_OTHER_SOLUTION;
  p->historyLength = 1;
  p->historyColumn[0] = 3;
  p->historyRow[0] = 1;
  // Column 3, row 1. The value lies above the board size of 4 and is still shown as it is; its two
  // digits also test the width of the columns.
  p->cells[3][1].value = 12;
  // Rules out 2 in column 0, row 2, which leaves the candidates 1 3 4 expected in both reports.
  p->cells[0][2].excluded(2) = 1;
  p->topLines[1].clue = 2;
  const std::string path = File("show.zgt");
  ASSERT_TRUE(SaveDataFile(*p, path).ok);

  const Outcome text = Run({"show", path});
  ASSERT_EQ(text.exitCode, 0);
  // Each entry is looked for on its own, so these checks do not fix the order of the sections; the
  // JSON part does that for the keys.
  for (const char* line : {"size: 4\n", "mode: 2 answering\n",
                           "status: 5 other-solution この問題には別解があります．○＝\n",
                           "clues top: 0 2 0 0\n", "  .  .  . 12\n", "  column 0 row 2: 1 3 4\n",
                           "history: 1\n  1: column 3 row 1 previous 0\n"}) {
    EXPECT_TRUE(Contains(text.out, line)) << line << "\n" << text.out;
  }

  const Outcome json = Run({"show", path, "--json"});
  ASSERT_EQ(json.exitCode, 0);
  const auto object = nlohmann::ordered_json::parse(json.out);
  EXPECT_EQ(Keys(object), kShowKeys);
  EXPECT_EQ(object["file"], path);
  EXPECT_EQ(object["boardSize"], 4);
  EXPECT_EQ(object["mode"], 2);
  EXPECT_EQ(object["modeName"], "answering");
  EXPECT_EQ(object["status"], 5);
  EXPECT_EQ(object["statusName"], "other-solution");
  EXPECT_EQ(object["statusMessage"], "この問題には別解があります．○＝");
  EXPECT_EQ(object["clues"]["top"], nlohmann::json::parse("[0, 2, 0, 0]"));
  EXPECT_EQ(Keys(object["clues"]), (std::vector<std::string>{"top", "bottom", "left", "right"}));
  // Row 1 with the 12 in its last column. Empty cells are 0 here, where the text report prints a
  // dot.
  EXPECT_EQ(object["field"][1], nlohmann::json::parse("[0, 0, 0, 12]"));
  // Row 2, whose first entry is column 0, the cell that lost the 2. The other three cells keep all
  // four candidates.
  EXPECT_EQ(object["candidates"][2],
            nlohmann::json::parse("[[1, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4]]"));
  // Row 1, column 3 holds a value, so its list of candidates is empty but still present.
  EXPECT_EQ(object["candidates"][1][3], nlohmann::json::array());
  EXPECT_EQ(object["history"],
            nlohmann::ordered_json::parse(R"([{"column": 3, "row": 1, "previous": 0}])"));
}

// The status texts follow the locale as the window does; the JSON does not
// change with it.
TEST_F(CliTest, StatusTextsSpeakTheLocalesLanguageAndTheJsonNever) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "--left", "4,4,4,4", "-o", in}).exitCode, 0);
  struct Case {
    std::vector<std::string> env;
    std::string firstLine;
  };
  const std::string japanese = "outcome: no-solution この問題は成立していません\n";
  const std::string english = "outcome: no-solution This puzzle has no solution\n";
  const Case cases[] = {
      {{"LANG=C"}, japanese},
      {{"LANG=POSIX"}, japanese},
      {{"LANG=ja_JP.UTF-8"}, japanese},
      {{"LANG=en_US.UTF-8"}, english},
      {{"LANG=de_DE.UTF-8"}, english},
      {{"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"}, japanese},
      {{"LANGUAGE=en", "LANG=ja_JP.UTF-8"}, english},
  };
  const std::string json = Run({"solve", in, "--json"}).out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env.front());
    const Outcome o = Run({"solve", in}, "", "", c.env);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out.substr(0, o.out.find('\n') + 1), c.firstLine);
    EXPECT_EQ(Run({"solve", in, "--json"}, "", "", c.env).out, json);
  }
}

// The language chosen in the window's menu counts as it does for the
// window: over the locale, and Automatic leaves it to the locale.
TEST_F(CliTest, StatusTextsFollowTheLanguageTheWindowsMenuChose) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "--left", "4,4,4,4", "-o", in}).exitCode, 0);
  const std::string japanese = "outcome: no-solution この問題は成立していません\n";
  const std::string english = "outcome: no-solution This puzzle has no solution\n";
  struct Case {
    const char* profile;  // the file's text; null: no file
    const char* locale;
    std::string firstLine;
  };
  const Case cases[] = {
      {"[View]\nLanguage=en\n", "LANG=C.UTF-8", english},
      {"[General]\nx=1\n\n[View]\r\nLanguage=ja\r\n", "LANG=en_US.UTF-8", japanese},
      {"[View]\nLanguage=auto\n", "LANG=en_US.UTF-8", english},
      {"[View]\nLanguage=auto\n", "LANG=ja_JP.UTF-8", japanese},
      {"[Other]\nLanguage=en\n", "LANG=C.UTF-8", japanese},
      {"[View]\nLanguage=klingon\n", "LANG=C.UTF-8", japanese},
      {nullptr, "LANG=en_US.UTF-8", english},
  };
  const std::string json = Run({"solve", in, "--json"}).out;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile == nullptr ? "no profile" : c.profile);
    const std::string config = File("config-" + std::to_string(index++));
    if (c.profile != nullptr) {
      std::filesystem::create_directories(config + "/zigguret");
      std::ofstream(config + "/zigguret/zigguret.conf", std::ios::binary) << c.profile;
    }
    const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + config, c.locale};
    const Outcome o = Run({"solve", in}, "", "", env);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out.substr(0, o.out.find('\n') + 1), c.firstLine);
    EXPECT_EQ(Run({"solve", in, "--json"}, "", "", env).out, json);
  }
}

// A script can read both reports with the same code: solve gives the keys of show in the same
// order, with "outcome" added at the end.
TEST_F(CliTest, SolveJsonIsTheShowObjectWithTheOutcome) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "--left", "4,4,4,4", "-o", in}).exitCode, 0);
  const Outcome o = Run({"solve", in, "--json"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const auto object = nlohmann::ordered_json::parse(o.out);
  std::vector<std::string> keys = kShowKeys;
  keys.push_back("outcome");
  EXPECT_EQ(Keys(object), keys);
  EXPECT_EQ(object["outcome"], "no-solution");
  EXPECT_EQ(object["modeName"], "auto-solved");
  EXPECT_EQ(object["statusMessage"], "この問題は成立していません");
}

// The lines of a text, each without its line feed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// check, show and solve take several files: one report each, a file that
// fails is reported and the rest go on, and the exit status is the worst.
TEST_F(CliTest, ReportingCommandsTakeSeveralFiles) {
  const std::string a = File("a.zgt"), b = File("b.zgt"), missing = File("missing.zgt");
  ASSERT_EQ(Run({"new", "4", "--left", "4,4,4,4", "-o", a}).exitCode, 0);
  ASSERT_EQ(Run({"new", "4", "--top", "1,2,2,2", "-o", b}).exitCode, 0);
  const struct Case {
    const char* command;
    std::vector<std::string> keys;  // the keys of its JSON, in order
  } cases[] = {
      {"show", kShowKeys},
      {"solve", {}},
      {"check", {"file", "verdict"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // One object a line with --json=compact or --compact, each naming its
    // file first; the missing file is told on stderr between them.
    for (const char* compact : {"--json=compact", "--compact"}) {
      const Outcome o = Run({c.command, a, missing, b, compact});
      EXPECT_EQ(o.exitCode, 2);
      EXPECT_EQ(o.err, "zigguret-cli: " + missing + ": cannot open: No such file or directory\n");
      const std::vector<std::string> lines = Lines(o.out);
      ASSERT_EQ(lines.size(), 2u) << o.out;
      std::vector<std::string> files;
      for (const std::string& line : lines) {
        const auto object = nlohmann::ordered_json::parse(line);
        ASSERT_TRUE(object.is_object());
        EXPECT_EQ(Keys(object).front(), "file");
        const std::vector<std::string> keys = Keys(object);
        EXPECT_TRUE(std::equal(c.keys.begin(), c.keys.end(), keys.begin())) << line;
        files.push_back(object["file"]);
      }
      EXPECT_EQ(files, (std::vector<std::string>{a, b}));
    }
    // Indented: the same objects one after another.
    const Outcome indented = Run({c.command, a, b, "--json"});
    EXPECT_EQ(indented.exitCode, 0) << indented.err;
    EXPECT_EQ(std::count(indented.out.begin(), indented.out.end(), '{') >= 2, true);
    EXPECT_TRUE(Contains(indented.out, "}\n{\n  \"file\": \"" + b + "\"")) << indented.out;
    // Text: each report under a line naming its file, an empty line between.
    const Outcome text = Run({c.command, a, b});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with("file: " + a + "\n")) << text.out;
    EXPECT_TRUE(Contains(text.out, "\n\nfile: " + b + "\n")) << text.out;
  }
  // One file alone reads as before: no file line, and the JSON indented.
  EXPECT_FALSE(Contains(Run({"show", a}).out, "file: "));
  EXPECT_TRUE(Run({"check", a, "--json"}).out.starts_with("{\n  \"file\": \"" + a + "\",\n"));

  // The worst exit status wins: a time that ran out, then an unusable file.
  EXPECT_EQ(Run({"check", a, b, "--time", "0"}).exitCode, 3);
  EXPECT_EQ(Run({"check", missing, a, "--time", "0"}).exitCode, 2);
  EXPECT_EQ(Run({"check", a, "--time", "0", missing}).exitCode, 2);

  // Where a command writes one file, it takes one FILE.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"solve", a, b, "-o", File("out.zgt")},
        std::vector<std::string>{"check", a, b, "--mark", "-o", File("out.zgt")},
        std::vector<std::string>{"show", a, "--json=pretty"}}) {
    const Outcome o = Run(args);
    EXPECT_EQ(o.exitCode, 2) << args[0];
    EXPECT_TRUE(o.err.ends_with("(see zigguret-cli --help)\n")) << o.err;
    EXPECT_EQ(o.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(File("out.zgt")));
}

// A file whose name starts with "-" reads as an option; the message says
// how to give it.
TEST_F(CliTest, AFileNameStartingWithADashNeedsTheEndOfOptions) {
  for (const char* command : {"show", "solve", "check", "export"}) {
    SCOPED_TRACE(command);
    const Outcome o = Run({command, "-odd.zgt"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.err, std::string("zigguret-cli: -odd.zgt: a file name that starts with \"-\" needs "
                                 "\"--\" before it: zigguret-cli ") +
                         command + " -- -odd.zgt (see zigguret-cli --help)\n");
  }
  // An unknown option that names no file is still an unknown option.
  EXPECT_TRUE(Contains(Run({"show", "--jsn", File("x.zgt")}).err, "not expected: --jsn"));
}

// A file name is any bytes but "/" and NUL; the JSON stays valid whatever
// they are, with bytes that are not UTF-8 replaced.
TEST_F(CliTest, ShowJsonTakesAnyFileName) {
  // Mixes characters that JSON must escape (quote, backslash, newline, tab, a control character)
  // with bytes that are not valid UTF-8. The byte \xc3 would open a two-byte sequence, but a dot
  // follows it.
  const std::string odd = File("quote\"back\\slash\nline\ttab\x01\xff\xfe\xc3.zgt");
  ASSERT_EQ(Run({"new", "4", "-o", odd}).exitCode, 0);
  const Outcome o = Run({"show", odd, "--json"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const auto object = nlohmann::ordered_json::parse(o.out);
  // Each of the three bad bytes becomes one replacement character, U+FFFD, which is EF BF BD in
  // UTF-8. The escaped characters come back unchanged after parsing.
  EXPECT_EQ(object["file"],
            File("quote\"back\\slash\nline\ttab\x01\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.zgt"));
  EXPECT_EQ(object["boardSize"], 4);
}

TEST_F(CliTest, ExportPrintAndRenderWriteTheirFiles) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "6", "--top", "1,2,3,4,5,6", "-o", in}).exitCode, 0);

  const std::string txt = File("sheet.txt");
  ASSERT_EQ(Run({"export", in, "-o", txt}).exitCode, 0);
  // The expected text comes from the library function applied to the same file, so this checks
  // that the command passes it on byte for byte, not what the drawing looks like.
  EXPECT_EQ(ReadBytes(txt), PuzzleSheetBytes(*Load(in)));

  const std::string pdf = File("page.pdf");
  const Outcome printed = Run({"print", in, "-o", pdf});
  ASSERT_EQ(printed.exitCode, 0) << printed.err;
  // Only the signature is checked, here and for the picture below; the content of the page is not
  // judged.
  EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
  // Success has to be silent, so a warning from the drawing library on standard error would fail
  // the test.
  EXPECT_EQ(printed.err, "");

  const std::string png = File("board.png");
  const Outcome rendered = Run({"render", in, "-o", png});
  ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
  EXPECT_EQ(ReadBytes(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// The SAT engine is not linked into zigguret-cli but loaded from its module
// when the own search hands a clue set over: this 12x12 set is decided by it
// in well under a second, and is unknown without it.
TEST_F(CliTest, CheckLoadsTheSatEngineForTheHardestSets) {
  const std::string in = File("hard.zgt");
  ASSERT_EQ(
      Run({"new", "12", "--top", "3,3,3,0,3,2,5,0,4,0,0,3", "--bottom", "2,4,0,0,5,0,2,0,3,4,2,3",
           "--left", "2,4,0,0,0,0,2,4,1,4,3,0", "--right", "3,2,5,3,7,0,6,0,0,2,4,4", "-o", in})
          .exitCode,
      0);
  // The 30 seconds are just a limit. When the engine cannot be loaded the verdict is unknown
  // instead of several, so the check on the verdict is what proves the loading.
  const Outcome o = Run({"check", in, "--time", "30"});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_TRUE(Contains(o.out, "verdict: several")) << o.out;
}

// The command line's conventions: --help and --version, "--" before a file
// name that starts with "-", "-" for standard input and output, and a failed
// write to standard output.
TEST_F(CliTest, CommandLineConventions) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "5", "--top", "1,2,3,4,5", "-o", in}).exitCode, 0);
  const std::string dashed = File("-dashed.zgt");
  std::filesystem::copy_file(in, dashed);
  const std::string garbage = File("garbage");
  // The length is given because the text starts with NUL. Three bytes are present, hence "ends
  // early at byte 3" in the expected message.
  WriteBytes(garbage, std::string("\x00\x02\x05", 3));  // mode, paint phase, size, then nothing
  const std::string sheet = PuzzleSheetBytes(*Load(in));
  // The reference for two cases below. The text report does not name its file, so a copy under
  // another name and the same puzzle on standard input must give identical output.
  const std::string showText = Run({"show", in}).out;

  // One run of the program. Output that goes to /dev/full is not captured, so those cases expect
  // an empty outStart with wholeOut set.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;  // file on standard input
    bool fullOutput;    // standard output is /dev/full
    int exitCode;
    std::string outStart;  // what standard output starts with
    // False for help, page and picture, where only the beginning is compared; an empty outStart
    // then leaves the text unchecked.
    bool wholeOut;         // ... and holds nothing else
    std::string err;
  };
  const std::string pngSignature = "\x89PNG\r\n\x1a\n";
  const std::string full = "zigguret-cli: standard output: cannot write: No space left on device\n";
  // Cases that expect an empty err also make sure that help, reports and binary output do not
  // write to standard error.
  const Case cases[] = {
      {"version",
       {"--version"},
       "",
       false,
       0,
       std::string("zigguret-cli ") + kProgramVersion + "\n",
       true,
       ""},
      {"help", {"--help"}, "", false, 0, "", false, ""},
      {"command help", {"solve", "--help"}, "", false, 0, "", false, ""},
      {"option after --", {"show", "--", dashed}, "", false, 0, showText, true, ""},
      {"standard input", {"show", "-"}, in, false, 0, showText, true, ""},
      {"input that cannot be used",
       {"show", "-"},
       garbage,
       false,
       2,
       "",
       true,
       "zigguret-cli: standard input: ends early at byte 3\n"},
      {"text to standard output", {"export", in, "-o", "-"}, "", false, 0, sheet, true, ""},
      {"page to standard output",
       {"print", "-", "-o", "-", "--format", "pdf"},
       in,
       false,
       0,
       "%PDF-",
       false,
       ""},
      {"picture to standard output",
       {"render", in, "--output=-", "--format=png"},
       "",
       false,
       0,
       pngSignature,
       false,
       ""},
      {"report to a full disk", {"show", in}, "", true, 1, "", true, full},
      {"json to a full disk", {"show", in, "--json"}, "", true, 1, "", true, full},
      {"text to a full disk", {"export", in, "-o", "-"}, "", true, 1, "", true, full},
      {"help to a full disk", {"--help"}, "", true, 1, "", true, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = Run(c.args, c.input, c.fullOutput ? "/dev/full" : "");
    EXPECT_EQ(o.exitCode, c.exitCode);
    EXPECT_EQ(o.err, c.err);
    if (c.wholeOut) {
      EXPECT_EQ(o.out, c.outStart);
    } else {
      EXPECT_TRUE(o.out.starts_with(c.outStart)) << o.out.substr(0, 200);
    }
  }
  // The help cases in the table check only the exit code and standard error, so the wording is
  // looked at here.
  EXPECT_TRUE(Contains(Run({"--help"}).out, "Usage: zigguret-cli [OPTIONS] SUBCOMMAND"));
  const std::string commandHelp = Run({"solve", "--help"}).out;
  EXPECT_TRUE(Contains(commandHelp, "Usage: zigguret-cli solve")) << commandHelp;
  EXPECT_TRUE(Contains(commandHelp, "--json")) << commandHelp;
}

// solve -o - sends the solved data file, and nothing else, to standard
// output.
TEST_F(CliTest, SolvedFileToStandardOutput) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "--left", "4,3,2,1", "-o", in}).exitCode, 0);
  // Reads and writes through the standard streams at once, so no file name is given to the program
  // at all.
  const Outcome o = Run({"solve", "-", "-o", "-"}, in);
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const std::string saved = File("saved.zgt");
  ASSERT_EQ(Run({"solve", in, "-o", saved}).exitCode, 0);
  // The second run goes through files. Equal bytes show that the data does not depend on the
  // route, and that no report is mixed into it.
  EXPECT_EQ(o.out, ReadBytes(saved));
  EXPECT_EQ(Load(saved)->mode, MODE_AUTO_SOLVED);
}

// Every command that writes to standard output says why it could not, once,
// and ends with 1: into a pipe closed at the other end as into a full device.
TEST_F(CliTest, ClosedPipesAndFullDevicesAreReported) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "--top", "0,2,0,0", "-o", in}).exitCode, 0);
  // Covers text, JSON, data files, a page and a picture, since each kind may take its own way to
  // standard output.
  const std::vector<std::vector<std::string>> commands = {
      {"--help"},
      {"--version"},
      {"new", "4", "-o", "-"},
      {"show", in},
      {"show", in, "--json"},
      {"solve", in},
      {"solve", in, "--json"},
      {"solve", in, "-o", "-"},
      {"export", in, "-o", "-"},
      {"print", in, "-o", "-", "--format", "pdf"},
      {"render", in, "-o", "-", "--format", "png"},
      {"check", in},
      {"check", in, "--json"},
      {"check", in, "--mark", "-o", "-"},
      {"generate", "4", "-o", "-"},
  };
  struct Sink {
    std::string path;
    std::string reason;
  };
  // The reasons are the system's texts for EPIPE and ENOSPC.
  for (const Sink& sink :
       {Sink{kClosedPipe, "Broken pipe"}, Sink{kFullDevice, "No space left on device"}}) {
    for (const std::vector<std::string>& args : commands) {
      SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : "") + " into " + sink.path);
      const Outcome o = Run(args, "", sink.path);
      // A child that left SIGPIPE at its default would be killed by it and give 128 + 13 = 141, so
      // 1 also shows that the program survives the signal and reports the error itself.
      EXPECT_EQ(o.exitCode, 1);
      const std::string message = "zigguret-cli: standard output: cannot write: " + sink.reason;
      // Only the end is compared, because generate also writes its progress to standard error.
      EXPECT_TRUE(o.err.ends_with(message + "\n")) << o.err;
      // First and last place of the prefix are the same only when the message appears once. The
      // check above has already made sure that it is there.
      EXPECT_EQ(o.err.find("zigguret-cli: "), o.err.rfind("zigguret-cli: ")) << o.err;
    }
  }
}

// "-o -" is standard output for every data file a command writes: the same
// bytes as the file, and nothing else.
TEST_F(CliTest, DashWritesTheDataFileToStandardOutput) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "--top", "0,2,0,0", "-o", in}).exitCode, 0);
  struct Case {
    const char* name;
    // The placeholder lets one list serve for two runs, one into a file and one to "-".
    std::vector<std::string> args;  // OUT stands for the output
  } const cases[] = {
      {"generate", {"generate", "5", "--seed", "3", "-o", "OUT"}},
      {"check --mark", {"check", in, "--mark", "-o", "OUT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = File("out.zgt");
    std::vector<std::string> toFile = c.args, toOut = c.args;
    // Replaces whole arguments equal to OUT and leaves text inside other arguments alone.
    std::replace(toFile.begin(), toFile.end(), std::string("OUT"), file);
    std::replace(toOut.begin(), toOut.end(), std::string("OUT"), std::string("-"));
    ASSERT_EQ(Run(toFile).exitCode, 0);
    const Outcome o = Run(toOut);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // For generate this works only because the seed is fixed; without it the two runs would make
    // different puzzles.
    EXPECT_EQ(o.out, ReadBytes(file));
    EXPECT_EQ(o.out.size(), 2835u);
    // A program that took "-" as a name would have made such a file in the working folder, which
    // the child shares with the test.
    EXPECT_FALSE(std::filesystem::exists("-"));
  }
  // Two data files in one stream could not be told apart by a reader, so the request is refused as
  // a bad argument and nothing is written.
  const Outcome several = Run({"generate", "4", "--count", "2", "-o", "-"});
  EXPECT_EQ(several.exitCode, 2);
  EXPECT_TRUE(Contains(several.err, "-o - takes one puzzle")) << several.err;
  EXPECT_EQ(several.out, "");
  EXPECT_FALSE(std::filesystem::exists("-"));
}

// generate writes each puzzle as it is made and keeps none: a long run needs
// no more memory than a short one. Each thread brings its own stack and
// heap arena, so only runs on the same number of threads compare; both
// counts are above the most threads a run may start, so that a default that
// follows the CPUs or the count starts as many for each.
TEST_F(CliTest, GenerateMemoryStaysFlatWhateverTheCount) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer holds freed memory back in quarantine, so peak memory
  // says nothing of what the program keeps.
  GTEST_SKIP() << "peak memory is not the program's own under AddressSanitizer";
#endif
  // The folders take thousands of saves, each flushed to the disk; memory
  // makes that cheap where there is some.
  std::string base = dir_.path().string();
  std::string shm = "/dev/shm/zigguret-cli-XXXXXX";
  const bool inMemory = ::access("/dev/shm", W_OK) == 0 && ::mkdtemp(shm.data()) != nullptr;
  if (inMemory) base = shm;
  const std::vector<std::vector<std::string>> jobsOptions = {{"--jobs", "1"}, {"--jobs", "4"}, {}};
  for (const std::vector<std::string>& jobs : jobsOptions) {
    const std::string name = jobs.empty() ? "default" : jobs[1];
    SCOPED_TRACE("--jobs " + name);
    const auto run = [&](const std::string& count) {
      std::vector<std::string> args = {"generate", "4",  "--count",
                                       count,      "-o", base + "/jobs-" + name + "-" + count};
      args.insert(args.end(), jobs.begin(), jobs.end());
      return Run(args);
    };
    const Outcome few = run("300");
    const Outcome many = run("3000");
    ASSERT_EQ(few.exitCode, 0) << few.err.substr(few.err.size() > 500 ? few.err.size() - 500 : 0);
    ASSERT_EQ(many.exitCode, 0) << many.err.substr(many.err.size() > 500 ? many.err.size() - 500
                                                                         : 0);
    ASSERT_GT(few.peakKilobytes, 0);
    EXPECT_LT(many.peakKilobytes, few.peakKilobytes + 3 * 1024)
        << "count 300: " << few.peakKilobytes << " KB, count 3000: " << many.peakKilobytes << " KB";
  }
  if (inMemory) std::filesystem::remove_all(shm);
}

// A generation ends at its time limit rather than running on: a 12x12 run
// used to overshoot it by seconds. How promptly an attempt's solves see a
// passed deadline is checked without a clock by the capped solve's tests;
// here the bound only tells a run that ends from one that does not, with
// room for a loaded machine or a sanitizer build.
TEST_F(CliTest, GenerateEndsSoonAfterItsTime) {
  const auto start = std::chrono::steady_clock::now();
  const Outcome o = Run({"generate", "12", "--grade", "any", "--seed", "5", "--jobs", "2", "--time",
                         "1", "-o", dir_.File("made.zgt")});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(o.exitCode == 0 || o.exitCode == 3) << o.err;
  EXPECT_LT(seconds, 30) << o.err;
}

// The printed page and the picture go to standard output straight from
// memory: a run that ends early, by a closed pipe or a kill, leaves nothing
// in the temporary folder.
TEST_F(CliTest, DrawingToStandardOutputLeavesNothingBehind) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "6", "--top", "1,2,3,4,5,6", "-o", in}).exitCode, 0);
  // Given to the child as its temporary folder and used for nothing else, so anything found in it
  // at the end came from the child.
  TempDir scratch;
  // Qt keeps a folder of its own for the session where no runtime folder is
  // set, in the temporary folder by default; it is not this run's to remove.
  TempDir runtime;
  ::chmod(runtime.path().c_str(), 0700);
  // Run and Spawn put these before the inherited variables, so they take effect even where the
  // test run has its own values.
  const std::vector<std::string> env = {"TMPDIR=" + scratch.path().string(),
                                        "XDG_RUNTIME_DIR=" + runtime.path().string()};
  for (const char* command : {"print", "render"}) {
    SCOPED_TRACE(command);
    const std::vector<std::string> args = {
        command, in, "-o", "-", "--format", std::string(command) == "print" ? "pdf" : "png"};
    // The first way of ending early: the write fails and the program ends by itself with 1.
    const Outcome closed = Run(args, "", kClosedPipe, env);
    EXPECT_EQ(closed.exitCode, 1) << closed.err;

    // A pipe that takes a page of bytes and is never read holds the run in
    // its write until the kill.
    int ends[2];
    // Close-on-exec keeps the reading end out of the child, so the test is the only reader.
    // Spawn's copy at descriptor 1 is not affected.
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
    // Spawn is called directly because Run would wait for the child, and this one is meant to be
    // stuck in its write.
    const pid_t pid = Spawn(args, "", "", ends[1], env);
    ::close(ends[1]);
    // Has to stop the test here: Spawn gives 0 on failure, and kill with pid 0 signals the
    // caller's whole process group, the test itself included.
    ASSERT_GT(pid, 0);
    char first[16];
    // The read blocks until output arrives, so the kill below falls after drawing has begun to be
    // written and not during start-up.
    EXPECT_EQ(::read(ends[0], first, sizeof first), static_cast<ssize_t>(sizeof first));
    ::kill(pid, SIGKILL);
    // 137 proves that the kill ended the child. A run that had already finished would give 0 and
    // test nothing.
    EXPECT_EQ(Wait(pid).exitCode, 128 + SIGKILL);
    ::close(ends[0]);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
      left.push_back(entry.path().filename().string());
    // Checked once for each command after both ways of ending; SIGKILL leaves no chance to clean
    // up, so the folder can be empty only if no file was left there before.
    EXPECT_EQ(left, std::vector<std::string>{});
  }
}

TEST_F(CliTest, OutputThatCannotBeWrittenIsReported) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "-o", in}).exitCode, 0);
  const std::string blocker = File("plain");
  WriteBytes(blocker, "x");
  const Outcome o = Run({"export", in, "-o", blocker + "/out.txt"});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, "zigguret-cli: " + blocker + "/out.txt: " + blocker + " is not a folder\n");
  const std::string missing = File("no-such") + "/out.zgt";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"export", in, "-o", missing},
        std::vector<std::string>{"solve", in, "-o", missing},
        std::vector<std::string>{"check", in, "--mark", "-o", missing}}) {
    SCOPED_TRACE(args[0]);
    const Outcome lost = Run(args);
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_TRUE(Contains(lost.err, missing + ": the folder " + File("no-such") + " does not exist"))
        << lost.err;
  }
  EXPECT_EQ(ReadBytes(blocker), "x");
}

TEST_F(CliTest, GenerateWritesReproducibleUniquePuzzlesThatCheckConfirms) {
  const std::string first = File("first"), again = File("again");
  const Outcome made =
      Run({"generate", "5", "--seed", "11", "--count", "2", "--time", "60", "-o", first});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_TRUE(Contains(made.err, "puzzle 2/2")) << made.err;
  ASSERT_EQ(
      Run({"generate", "5", "--seed", "11", "--count", "2", "--time", "60", "-o", again}).exitCode,
      0);
  for (const char* name : {"/puzzle-001.zgt", "/puzzle-002.zgt"}) {
    const std::string bytes = ReadBytes(first + name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes, ReadBytes(again + name)) << name;
    EXPECT_EQ(Load(first + name)->mode, MODE_CREATE) << name;
    const Outcome checked = Run({"check", first + name, "--json"});
    ASSERT_EQ(checked.exitCode, 0) << checked.err;
    const auto report = nlohmann::ordered_json::parse(checked.out);
    EXPECT_EQ(report["verdict"], "unique") << name;
    EXPECT_NE(report["grade"], "several") << name;
    EXPECT_TRUE(report["solution"].is_array()) << name;
    EXPECT_TRUE(report["second"].is_null()) << name;
  }
}

// Both cases write an output file; they differ only in the status stored in it. The name of a case
// is also the verdict expected in the report.
TEST_F(CliTest, CheckMarksOnlyAPuzzleWithSeveralSolutions) {
  struct Case {
    const char* name;
    std::vector<std::string> clues;
    int status;
  } const cases[] = {
      {"several", {"--top", "0,2,0,0"}, STATUS_OTHER_SOLUTION},
      {"unique",
       {"--top", "0,2,0,4", "--left", "0,2,3,0", "--right", "0,2,0,0", "--bottom", "3,0,2,0"},
       STATUS_NONE},
  };
  for (const Case& c : cases) {
    const std::string in = File("in.zgt"), marked = File("marked.zgt");
    std::vector<std::string> args = {"new", "4", "-o", in};
    args.insert(args.end(), c.clues.begin(), c.clues.end());
    ASSERT_EQ(Run(args).exitCode, 0) << c.name;
    const Outcome o = Run({"check", in, "--mark", "-o", marked});
    ASSERT_EQ(o.exitCode, 0) << c.name << ": " << o.err;
    EXPECT_TRUE(Contains(o.out, std::string("verdict: ") + c.name)) << o.out;
    // marked.zgt is used by both cases, and the second run must replace it: a file left from the
    // first would still carry STATUS_OTHER_SOLUTION and fail.
    EXPECT_EQ(Load(marked)->status, c.status) << c.name;
  }
}

// Takes clues out of a data file as text and back in again, for a small, a middle and the largest
// board and in both text formats.
TEST_F(CliTest, PuzzleTextsRoundTripThroughNewAndExport) {
  const std::string made = File("made.zgt"), again = File("again.zgt"), text = File("text");
  for (int n : {4, 6, 12}) {
    std::vector<std::string> args = {
        "generate", std::to_string(n), "--clues", "all", "--seed", "5", "-o", made};
    // The largest board is given its clues directly instead of being generated, which also sends a
    // clue of two digits, 12, through both formats.
    if (n == 12) args = {"new", "12", "--top", "12,0,0,0,0,0,0,0,0,0,0,1", "-o", made};
    ASSERT_EQ(Run(args).exitCode, 0) << n;
    for (const char* format : {"url", "id"}) {
      SCOPED_TRACE(std::to_string(n) + " " + format);
      const Outcome exported = Run({"export", made, "--format", format, "-o", "-"});
      ASSERT_EQ(exported.exitCode, 0) << exported.err;
      EXPECT_EQ(exported.out.back(), '\n');
      // Wrapping "url" in a string compares characters; two plain char pointers would be compared
      // by address. The other format starts with the board size and a colon, such as "6:".
      EXPECT_TRUE(Contains(exported.out, format == std::string("url")
                                             ? "https://puzz.link/p?building/"
                                             : std::to_string(n) + ":"))
          << exported.out;
      // The clues come back as the same new puzzle, from the argument and
      // from standard input alike.
      ASSERT_EQ(Run({"new", "--from", exported.out, "-o", again}).exitCode, 0);
      PuzzleState fresh = *Load(made);
      const auto back = Load(again);
      // Only the clues are compared with the original, because they are what the text carries.
      // Mode and history are checked as those of a new puzzle.
      EXPECT_EQ(CluesOf(*back), CluesOf(fresh));
      EXPECT_EQ(back->mode, MODE_CREATE);
      EXPECT_EQ(back->historyLength, 0);
      WriteBytes(text, exported.out);
      // Reads the text from standard input and writes the data to standard output, which must
      // match the file made from the argument.
      ASSERT_EQ(Run({"new", "--from", "-", "-o", "-"}, text).out, ReadBytes(again));
    }
  }
  // new --from writes what new N with the same clues writes.
  ASSERT_EQ(Run({"new", "4", "--top", "1,0,0,2", "--right", "0,0,0,4", "-o", made}).exitCode, 0);
  // Sixteen clues separated by fifteen slashes, an empty place meaning 0. The 1 and 2 stand at
  // places 0 and 3 of the top side, and the 4 at place 15, the last of the right side, which comes
  // last.
  ASSERT_EQ(Run({"new", "--from", "4:1///2////////////4", "-o", again}).exitCode, 0);
  EXPECT_EQ(ReadBytes(again), ReadBytes(made));
  // The text drawing stays the default.
  EXPECT_EQ(Run({"export", made, "-o", "-"}).out,
            Run({"export", made, "--format", "sheet", "-o", "-"}).out);
}

TEST_F(CliTest, NewFromRefusesWhatIsNoPuzzleOfOurs) {
  const std::string out = File("never.zgt");
  struct Case {
    std::vector<std::string> args;
    const char* err;
  } const cases[] = {
      {{"new", "--from", "https://puzz.link/p?nurikabe/4/4/zzn", "-o", out}, "another puzzle type"},
      {{"new", "--from", "4:5///////////////", "-o", out}, "above the board size"},
      {{"new", "--from", "4:1///////////////,4h", "-o", out}, "towers given"},
      {{"new", "--from", "https://puzz.link/p?building/13/13/zzr", "-o", out}, "not 4..12"},
      {{"new", "--from", "https://puzz.link/p?building/4/4/1i", "-o", out}, "end too soon"},
      {{"new", "--from", "https://puzz.link/p?building/4/4/02g43g2h23h2h", "-o", out},
       "--from: clue 0 is no clue of this puzzle"},
      {{"new", "--from", "https://puzz.link/p?building/5/5/y./", "-o", out}, "unknown (?)"},
      {{"new", "4", "--from", "4:////////////////", "-o", out}, "either N or --from"},
      {{"new", "--from", "4:1///2////////////4", "--top", "1,2,3,4", "-o", out},
       "--from takes no clue options"},
      {{"new", "-o", out}, "give the board size N or --from"},
      {{"export", out, "--format", "png", "-o", "-"}, "--format"},
  };
  for (const Case& c : cases) {
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.exitCode, 2) << c.err << ": " << o.err;
    EXPECT_TRUE(Contains(o.err, c.err)) << o.err;
  }
  EXPECT_TRUE(ReadBytes(out).empty());
}

TEST_F(CliTest, ComposerCommandsRefuseBadArgumentsAndReportTimeUp) {
  const std::string in = File("in.zgt"), out = File("out.zgt");
  ASSERT_EQ(Run({"new", "6", "-o", in}).exitCode, 0);
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* err;
  } const cases[] = {
      {{"generate", "13", "-o", out}, 2, "N"},
      {{"generate", "5", "--grade", "easy", "-o", out}, 2, "--grade"},
      {{"generate", "5", "--clues", "some", "-o", out}, 2, "--clues"},
      {{"check", in, "--mark"}, 2, "--mark and -o go together"},
      {{"check", File("missing.zgt")}, 2, "missing.zgt"},
      {{"generate", "9", "--time", "0", "-o", out}, 3, "time is up: 0 of 1"},
      {{"generate", "5", "--jobs", "-1", "-o", out}, 2, "--jobs"},
      // No 4x4 puzzle is deep: refused at once, saying why.
      {{"generate", "4", "--grade", "deep", "--time", "60", "-o", out},
       2,
       "no such puzzle can be made: the solver solves every 4x4 clue set"},
      {{"generate", "5", "--grade", "beyond", "--clues", "all", "-o", out},
       2,
       "every full 5x5 clue set"},
      {{"generate", "5", "--symmetry", "diagonal", "-o", out}, 2, "--symmetry"},
      // A run that fails says what it went through, however far it got.
      {{"generate", "12", "--grade", "beyond", "--clues", "all", "--time", "0.3", "-o", out},
       3,
       " tried, "},
  };
  for (const Case& c : cases) {
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.exitCode, c.exitCode) << c.args[0] << " " << c.args[1] << ": " << o.err;
    EXPECT_TRUE(Contains(o.err, c.err)) << o.err;
  }
  EXPECT_TRUE(ReadBytes(out).empty());
}

// render and print write the format the file's name (or --format) names,
// whatever the case of its letters.
TEST_F(CliTest, DrawnFormatsFollowTheNameOrFormat) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "5", "-o", in}).exitCode, 0);
  // The opening bytes of each format. None of them contains NUL, so plain literals are enough.
  const std::string png = "\x89PNG\r\n\x1a\n", jpeg = "\xff\xd8\xff", bmp = "BM", pdf = "%PDF-";
  // A RIFF file: its length comes between the two marks, so only the first
  // is compared.
  const std::string webp = "RIFF";
  // Where a name and --format disagree, the option wins: picture.jpg with "--format png" must
  // start as PNG, and page.png with "--format pdf" as PDF.
  struct Case {
    std::vector<std::string> args;
    std::string file;
    std::string start;
  } const cases[] = {
      {{"render", in, "-o"}, "picture.png", png},
      {{"render", in, "-o"}, "picture.jpg", jpeg},
      {{"render", in, "-o"}, "picture.JPEG", jpeg},
      {{"render", in, "-o"}, "picture.bmp", bmp},
      {{"render", in, "-o"}, "picture.webp", webp},
      {{"render", in, "--format", "png", "-o"}, "picture.jpg", png},
      {{"render", in, "--format=jpeg", "-o"}, "picture", jpeg},
      {{"print", in, "-o"}, "page.pdf", pdf},
      {{"print", in, "--format", "pdf", "-o"}, "page.png", pdf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> args = c.args;
    // Each argument list ends with -o, so the path has to be added last.
    args.push_back(File(c.file));
    const Outcome o = Run(args);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(ReadBytes(File(c.file)).substr(0, c.start.size()), c.start);
    // picture.jpg occurs twice with different contents. Removing it keeps a file from one case
    // from being taken for the result of another.
    std::filesystem::remove(File(c.file));
  }
}

// Runs zigguret-cli with standard output on a pseudo-terminal; returns what
// reached the terminal.
std::string RunOnTerminal(const std::vector<std::string>& args, Outcome& outcome,
                          const std::string& errPath) {
  int controller = -1, terminal = -1;
  // The returned text is neither empty nor the start of a picture or page, so both checks on it in
  // the calling test fail.
  if (::openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) return "openpty failed";
  std::vector<std::string> words = {ZIG_CLI_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, terminal, 1);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The child needs only the terminal's side. The controlling side stays with the test, which
  // reads from it.
  posix_spawn_file_actions_addclose(&actions, controller);
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(terminal);
  // Read while it writes: a picture is more than the terminal holds.
  std::string shown;
  char buffer[4096];
  ssize_t got = 0;
  // The loop ends with the child: the test has closed its own terminal end, so the last one goes
  // when the child exits, and read then fails with EIO on Linux.
  while (started && (got = ::read(controller, buffer, sizeof buffer)) > 0)
    shown.append(buffer, got);
  ::close(controller);
  int status = 0;
  // Waiting comes after reading. The other way round, a child with more output than the terminal
  // buffers would block in its write while the test waited for it to end.
  if (started) waitpid(pid, &status, 0);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.err = ReadBytes(errPath);
  return shown;
}

// As gzip does: a picture or a page is not written to a terminal unless
// asked to be.
TEST_F(CliTest, BinaryOutputToATerminalNeedsForce) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "4", "-o", in}).exitCode, 0);
  for (const char* command : {"render", "print"}) {
    SCOPED_TRACE(command);
    const std::string format = std::string(command) == "render" ? "png" : "pdf";
    Outcome refused;
    const std::string shown =
        RunOnTerminal({command, in, "-o", "-", "--format", format}, refused, File("err"));
    // Refused like a wrong argument, since the remedy is to change the command line.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err,
              "zigguret-cli: standard output is a terminal; redirect it, or give "
              "--force to write " +
                  format + " there (see zigguret-cli --help)\n");
    // Not one byte of the picture or page may reach the terminal before the refusal.
    EXPECT_EQ(shown, "");

    Outcome forced;
    const std::string written =
        RunOnTerminal({command, in, "-o", "-", "--format", format, "--force"}, forced, File("err"));
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    // Only the signature up to its first line break is compared, because a terminal by default
    // turns each newline into a carriage return and a newline, so later bytes need not match a
    // file.
    EXPECT_TRUE(written.starts_with(format == "png" ? "\x89PNG" : "%PDF-")) << written.substr(0, 8);
  }
}

// check's time running out is no answer: the verdict says so and the exit
// status tells a script.
TEST_F(CliTest, CheckTimeOutIsUnknownWithExitThree) {
  const std::string in = File("in.zgt");
  ASSERT_EQ(Run({"new", "12", "-o", in}).exitCode, 0);
  const std::string timeUp = "zigguret-cli: time is up before the verdict (see --time)\n";
  const Outcome text = Run({"check", in, "--time", "0"});
  EXPECT_EQ(text.exitCode, 3);
  EXPECT_TRUE(text.out.starts_with("verdict: unknown\ngrade: unknown\n")) << text.out;
  EXPECT_EQ(text.err, timeUp);
  const Outcome json = Run({"check", in, "--time", "0", "--json"});
  EXPECT_EQ(json.exitCode, 3);
  const auto report = nlohmann::ordered_json::parse(json.out);
  EXPECT_EQ(report["verdict"], "unknown");
  EXPECT_EQ(report["grade"], "unknown");
  EXPECT_EQ(report["reason"], "time");
  EXPECT_EQ(json.err, timeUp);
  // A report lost in a closed pipe outweighs the time.
  const Outcome lost = Run({"check", in, "--time", "0"}, "", kClosedPipe);
  EXPECT_EQ(lost.exitCode, 1);
  EXPECT_EQ(lost.err, timeUp + "zigguret-cli: standard output: cannot write: Broken pipe\n");
  // Decided in time: exit 0, whatever the verdict.
  EXPECT_EQ(Run({"check", in, "--time", "30"}).exitCode, 0);
}

// The largest numbers each option takes are taken.
TEST_F(CliTest, NumbersAtTheEndsOfTheirRangesAreTaken) {
  const std::string out = File("out.zgt");
  // The seed is the largest unsigned 64-bit number; as a signed one it would not fit. The time
  // shows that fractions are accepted.
  const Outcome o = Run({"generate", "4", "--seed", "18446744073709551615", "--count", "1",
                         "--time", "30.5", "-o", out});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(Load(out)->boardSize, 4);
  // The smallest seed, and a time with an exponent: 0.25e2 is 25 seconds.
  EXPECT_EQ(Run({"generate", "4", "--seed", "0", "--time=0.25e2", "-o", out}).exitCode, 0);
  EXPECT_EQ(Run({"new", "12", "-o", out}).exitCode, 0);
}

}  // namespace
}  // namespace zig
