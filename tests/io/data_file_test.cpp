// SPDX-License-Identifier: MIT
#include "io/data_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "io/io_test_support.h"

namespace zig {
namespace {

using test::DistinctState;
using test::ReadBytes;
using test::SameState;
using test::TempDir;
using test::WriteBytes;

// Logical record with the line ends of the disk form taken out again.
std::string Logical(const PuzzleState& p) {
  return EncodeRecord(p);
}

std::string ToDisk(const std::string& logical) {
  std::string disk;
  for (char c : logical) {
    if (c == '\n') disk.push_back('\r');
    disk.push_back(c);
  }
  return disk;
}

TEST(DataFileTest, FreshPuzzleFileHasOnlyTheEndBytesConverted) {
  PuzzleState p;
  p.paintPhase = 2;
  const std::string disk = EncodeDataFile(p);
  EXPECT_EQ(disk.size(), 2835u);
  EXPECT_EQ(disk.substr(0, 6), std::string("\x00\x02\x06\x01"
                                           "00",
                                           6));
  EXPECT_EQ(disk.substr(2827), "\r\n\r\n\r\n\r\n");
}

TEST(DataFileTest, SaveAndLoadKeepEveryStoredField) {
  TempDir dir;
  const auto saved = DistinctState();
  const std::string path = dir.File("puzzle.zgt");
  ASSERT_TRUE(SaveDataFile(*saved, path).ok);

  // boardSize, selectedNumber, every value and clue 10 and the end bytes
  // take two bytes on disk.
  const std::string disk = ReadBytes(path);
  EXPECT_EQ(disk.substr(2, 4), "\r\n\r\n");
  EXPECT_EQ(disk, EncodeDataFile(*saved));

  PuzzleState loaded;
  loaded.resizePending = 0;
  const IoResult result = LoadDataFile(loaded, path);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(result.message.empty());

  EXPECT_EQ(loaded.mode, saved->mode);
  EXPECT_EQ(loaded.boardSize, 10);
  EXPECT_EQ(loaded.selectedNumber, 10);
  EXPECT_EQ(loaded.historyLength, 123);
  EXPECT_EQ(loaded.status, STATUS_OTHER_SOLUTION);
  EXPECT_EQ(loaded.paintPhase, 1);  // the next paint redraws the background
  EXPECT_EQ(loaded.resizePending, 1);
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      ASSERT_EQ(std::memcmp(&loaded.cells[c][r], &saved->cells[c][r], sizeof(CellRecord)), 0)
          << "cell " << c << "," << r;
    }
  }
  for (int j = 0; j < kMaxBoard; ++j) {
    EXPECT_EQ(loaded.topLines[j].clue, saved->topLines[j].clue) << j;
    EXPECT_EQ(loaded.bottomLines[j].clue, saved->bottomLines[j].clue) << j;
    EXPECT_EQ(loaded.leftLines[j].clue, saved->leftLines[j].clue) << j;
    EXPECT_EQ(loaded.rightLines[j].clue, saved->rightLines[j].clue) << j;
  }
  for (int i = 0; i < kHistorySize; ++i) {
    ASSERT_EQ(loaded.historyColumn[i], saved->historyColumn[i]) << i;
    ASSERT_EQ(loaded.historyRow[i], saved->historyRow[i]) << i;
    ASSERT_EQ(loaded.historyPrevious[i], saved->historyPrevious[i]) << i;
  }
  // What the file does not hold keeps the loading program's values.
  EXPECT_EQ(loaded.clickX, 0);
  EXPECT_EQ(loaded.topLines[5].placedCount, 0);
  EXPECT_EQ(loaded.emptyCount, 0);
}

TEST(DataFileTest, HistoryLengthDigitCoding) {
  struct Case {
    int length;
    unsigned char hundreds, rest;
  };
  for (const Case& c : {Case{0, 48, 48}, Case{9, 48, 57}, Case{99, 48, 147}, Case{123, 49, 71},
                        Case{300, 51, 48}}) {
    PuzzleState p;
    p.historyLength = static_cast<std::int16_t>(c.length);
    const std::string logical = Logical(p);
    EXPECT_EQ(static_cast<unsigned char>(logical[4]), c.hundreds) << c.length;
    EXPECT_EQ(static_cast<unsigned char>(logical[5]), c.rest) << c.length;
    PuzzleState back;
    ASSERT_TRUE(DecodeDataFile(back, EncodeDataFile(p)).ok) << c.length;
    EXPECT_EQ(back.historyLength, c.length);
  }
}

TEST(DataFileTest, OnlyTheRecordUpToTheStatusByteIsRead) {
  PuzzleState p;
  p.status = STATUS_CANNOT_SOLVE;
  const std::string logical = Logical(p);
  for (const std::string& tail : {std::string(), std::string("garbage\x1a\r\n", 10)}) {
    PuzzleState back;
    const IoResult result = DecodeDataFile(back, ToDisk(logical.substr(0, 2827)) + tail);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(back.status, STATUS_CANNOT_SOLVE);
  }
}

// Every way a file can be unusable. The puzzle it is loaded into must come
// out exactly as it was, apart from the status and the resize request.
TEST(DataFileTest, RejectedFileLeavesThePuzzleAsItWas) {
  struct Case {
    const char* name;
    int offset;  // logical offset to overwrite, or -1
    int byte;
    std::size_t keep;  // logical bytes kept
    const char* message;
  };
  const std::size_t all = kRecordSize;
  const int history = kHistoryOffset;
  const Case cases[] = {
      {"empty file", -1, 0, 0, "ends early at byte 0"},
      {"one byte short of the status", -1, 0, kStatusOffset, "ends early at byte 2826"},
      {"byte 26 inside the cells", 100, 26, all, "ends early at byte 100"},
      {"byte 26 in place of the status", kStatusOffset, 26, all, "ends early at byte 2826"},
      {"mode", 0, 4, all, "mode out of range: 4"},
      {"paintPhase", 1, 3, all, "paintPhase out of range: 3"},
      {"boardSize too small", 2, 3, all, "boardSize out of range: 3"},
      {"boardSize too large", 2, 13, all, "boardSize out of range: 13"},
      {"boardSize as a negative byte", 2, 0xF6, all, "boardSize out of range: 246"},
      {"selectedNumber 0", 3, 0, all, "selectedNumber out of range: 0"},
      {"selectedNumber 13", 3, 13, all, "selectedNumber out of range: 13"},
      {"historyLength 301", 5, 49, all, "historyLength out of range: 301"},
      {"historyLength below zero", 4, 47, all, "historyLength out of range: bytes 47 48"},
      {"historyLength remainder above 99", 5, 148, all, "historyLength out of range: bytes 51 148"},
      {"cell value", kCellsOffset + 13 * 13, 13, all, "cells[1][1].value out of range: 13"},
      {"excluded flag", kCellsOffset + 13 * 143 + 12, 2, all,
       "cells[11][11].excluded(12) out of range: 2"},
      {"clue", kCluesOffset + 4 * 11 + 3, 13, all, "bottomLines[11].clue out of range: 13"},
      {"history column", history + 3 * 299, 60, all, "historyColumn[299] out of range: 12"},
      {"history row", history + 1, 47, all, "historyRow[0] out of range: -1"},
      {"history previous", history + 2, 61, all, "historyPrevious[0] out of range: 13"},
      {"status", kStatusOffset, 6, all, "status out of range: 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleState good;
    good.historyLength = 300;  // so that breaking one digit byte is enough
    std::string logical = Logical(good);
    if (c.offset >= 0) logical[c.offset] = static_cast<char>(c.byte);
    logical.resize(c.keep);

    const auto puzzle = DistinctState();
    auto expected = std::make_unique<PuzzleState>(*puzzle);
    expected->status = STATUS_READ_ERROR;
    expected->resizePending = 1;

    const IoResult result = DecodeDataFile(*puzzle, ToDisk(logical));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(SameState(*puzzle, *expected));
  }
}

TEST(DataFileTest, LineEndsOnDisk) {
  PuzzleState p;
  p.boardSize = 10;
  const std::string disk = EncodeDataFile(p);
  // A CR that is not followed by LF is a byte 13 of its own.
  std::string loneCr = disk;
  loneCr.replace(2, 2, "\r\x05");
  PuzzleState back;
  const IoResult result = DecodeDataFile(back, loneCr);
  EXPECT_EQ(result.message, "boardSize out of range: 13");
  // A bare LF, as an editor that changed the line ends would leave it, is
  // still a line feed.
  std::string bareLf = disk;
  bareLf.erase(2, 1);
  ASSERT_TRUE(DecodeDataFile(back, bareLf).ok);
  EXPECT_EQ(back.boardSize, 10);
}

// A file cut between the CR and the LF of a line end is named as cut short
// where the record is incomplete, and loads where the status byte came
// before the cut.
TEST(DataFileTest, FileCutInsideALineEnd) {
  PuzzleState p;
  p.boardSize = 10;
  p.topLines[3].clue = 10;
  const std::string disk = EncodeDataFile(p);
  // The clue's logical offset; on disk the CR LF of boardSize comes first.
  const std::size_t clue = kCluesOffset + 4 * 3 + 2;
  struct Case {
    const char* name;
    std::size_t keep;  // disk bytes kept, the last one a CR
    bool loads;
    std::string message;
  };
  const Case cases[] = {
      {"in boardSize", 3, false, "ends early at byte 2"},
      {"in a clue", clue + 2, false, "ends early at byte " + std::to_string(clue)},
      {"in the first closing line feed", disk.size() - 7, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(disk[c.keep - 1], '\r');
    PuzzleState back;
    const IoResult result = DecodeDataFile(back, disk.substr(0, c.keep));
    EXPECT_EQ(result.ok, c.loads);
    EXPECT_EQ(result.message, c.message);
  }
}

// Loads in a child process that a watchdog ends, so that a load that waits
// for input shows up as a failure instead of holding the test run.
IoResult LoadWithoutWaiting(PuzzleState& puzzle, const std::string& path) {
  int channel[2];
  if (::pipe(channel) != 0) return Failure("test: no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ::alarm(20);
    const IoResult result = LoadDataFile(puzzle, path);
    std::string reply = std::string(result.ok ? "1" : "0") + result.message;
    reply.append(reinterpret_cast<const char*>(&puzzle), sizeof puzzle);
    const bool sent =
        ::write(channel[1], reply.data(), reply.size()) == static_cast<ssize_t>(reply.size());
    ::_exit(sent ? 0 : 3);
  }
  ::close(channel[1]);
  std::string reply;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reply.size() < 1 + sizeof puzzle) {
    return Failure("test: the load did not come back");
  }
  std::memcpy(&puzzle, reply.data() + reply.size() - sizeof puzzle, sizeof puzzle);
  return IoResult{reply[0] == '1', reply.substr(1, reply.size() - 1 - sizeof puzzle)};
}

// Only a regular file is loaded; anything else fails at once, in particular
// a pipe whose writer holds it open and never writes.
TEST(DataFileTest, UnreadableFileIsReportedWithTheSystemsReason) {
  TempDir dir;
  const std::string fifo = dir.File("fifo.zgt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int writer = ::open(fifo.c_str(), O_RDWR);  // a writer that never writes
  ASSERT_GE(writer, 0);
  const std::string idleFifo = dir.File("idle.zgt");
  ASSERT_EQ(::mkfifo(idleFifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* message;
  };
  for (const Case& c : {Case{dir.File("missing.zgt"), "cannot open: No such file or directory"},
                        Case{dir.path().string(), "cannot read: Is a directory"},
                        Case{fifo, "cannot read: not a regular file"},
                        Case{idleFifo, "cannot read: not a regular file"},
                        Case{"/dev/zero", "cannot read: not a regular file"}}) {
    SCOPED_TRACE(c.path);
    const auto puzzle = DistinctState();
    auto expected = std::make_unique<PuzzleState>(*puzzle);
    expected->status = STATUS_READ_ERROR;
    expected->resizePending = 1;
    const IoResult result = LoadWithoutWaiting(*puzzle, c.path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(SameState(*puzzle, *expected));
  }
  ::close(writer);
}

TEST(DataFileTest, LongPathsWork) {
  TempDir dir;
  std::string path = dir.path().string();
  for (int i = 0; i < 4; ++i) path += "/" + std::string(60, 'd');
  std::filesystem::create_directories(path);
  path += "/" + std::string(250, 'f') + ".zgt";  // a name at the length limit
  const auto saved = DistinctState();
  ASSERT_TRUE(SaveDataFile(*saved, path).ok);
  PuzzleState back;
  ASSERT_TRUE(LoadDataFile(back, path).ok);
  EXPECT_EQ(EncodeRecord(back).substr(2), EncodeRecord(*saved).substr(2));
}

}  // namespace
}  // namespace zig
