// SPDX-License-Identifier: MIT
#include "io/safe_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <vector>

#include "io/data_file.h"
#include "io/io_test_support.h"
#include "io/other_user.h"

namespace zig {
namespace {

using test::DistinctState;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(AtomicWriteTest, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  TempDir dir;
  const std::string path = dir.File("out.txt");
  WriteBytes(path, "old contents that are longer than the new ones");
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(path, "new").ok);
  EXPECT_EQ(ReadBytes(path), "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

std::size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator()));
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A save through a link writes the file the link names, as a plain write
// would, whether that file is there yet or not, and the link stays a link.
TEST(AtomicWriteTest, WritesThroughSymbolicLinks) {
  struct Case {
    const char* name;
    bool fileExists;
    bool relative;
    bool chained;  // through a second link
  };
  const Case cases[] = {
      {"to a file", true, false, false},
      {"relative, to a file", true, true, false},
      {"dangling", false, false, false},
      {"dangling and relative", false, true, false},
      {"dangling, through a second link", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::filesystem::create_directory(dir.File("sub"));
    const std::string real = dir.File("sub/real.txt");
    if (c.fileExists) WriteBytes(real, "old contents");
    const std::string link = dir.File("link.txt");
    std::string named = c.relative ? "sub/real.txt" : real;
    if (c.chained) {
      std::filesystem::create_symlink("real.txt", dir.File("sub/middle"));
      named = "sub/middle";
    }
    std::filesystem::create_symlink(named, link);

    const IoResult result = WriteFileAtomically(link, "new");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_EQ(ReadBytes(link), "new");
    EXPECT_EQ(EntriesIn(dir.File("sub")), c.chained ? 2u : 1u);
  }
}

TEST(AtomicWriteTest, LinksInACircleAreReported) {
  TempDir dir;
  std::filesystem::create_symlink("b", dir.File("a"));
  std::filesystem::create_symlink("a", dir.File("b"));
  const IoResult result = WriteFileAtomically(dir.File("a"), "new");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "cannot open: Too many levels of symbolic links");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("a")));
}

// A file known by several names stays one file: every name sees the save.
TEST(AtomicWriteTest, FileWithHardLinksIsWrittenInPlace) {
  TempDir dir;
  const std::string first = dir.File("first.zgt");
  const std::string second = dir.File("second.zgt");
  WriteBytes(first, "old contents that are longer than the new ones");
  std::filesystem::create_hard_link(first, second);
  const ino_t inode = InodeOf(first);

  const IoResult result = WriteFileAtomically(first, "new");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(ReadBytes(first), "new");
  EXPECT_EQ(ReadBytes(second), "new");
  EXPECT_EQ(InodeOf(first), inode);
  EXPECT_EQ(InodeOf(second), inode);
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// A user who may write the file but not add files to its folder can still
// save over it, as with a plain write.
TEST(AtomicWriteTest, FileInAFolderThatTakesNoNewFilesIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);  // root's folder: others may only read it
  const std::string path = dir.File("puzzle.zgt");
  WriteBytes(path, "old contents that are longer than the new ones");
  ASSERT_EQ(::chown(path.c_str(), test::kSomeUser, test::kSomeUser), 0);
  ::chmod(path.c_str(), 0644);
  const ino_t inode = InodeOf(path);

  const IoResult result = test::AsUser(test::kSomeUser, test::kSomeUser, {},
                                       [&] { return WriteFileAtomically(path, "new"); });
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);

  // A file the user may not write stays as it was.
  ::chmod(path.c_str(), 0444);
  const IoResult refused = test::AsUser(test::kSomeUser, test::kSomeUser, {},
                                        [&] { return WriteFileAtomically(path, "other"); });
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message, "cannot open: Permission denied");
  EXPECT_EQ(ReadBytes(path), "new");
}

// Whoever saves, the file keeps its owner, group and mode: replaced by a file
// given all three where the system allows that, written in place where not.
TEST(AtomicWriteTest, SaveKeepsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t saver;
    std::vector<gid_t> saverGroups;
    bool replaced;  // a new file in its place, not the old one rewritten
  };
  using test::kOtherUser;
  using test::kSharedGroup;
  using test::kSomeUser;
  const Case cases[] = {
      {"root over a user's file", kSomeUser, kSharedGroup, 0640, 0, {}, true},
      {"a user over their file of a shared group",
       kSomeUser,
       kSharedGroup,
       02660,
       kSomeUser,
       {kSharedGroup},
       true},
      {"a group member over another member's file",
       kOtherUser,
       kSharedGroup,
       0664,
       kSomeUser,
       {kSharedGroup},
       false},
      {"anyone over a file everyone may write", kOtherUser, kOtherUser, 0606, kSomeUser, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    const std::string path = dir.File("puzzle.zgt");
    WriteBytes(path, "old contents");
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    const ino_t inode = InodeOf(path);

    const IoResult result = test::AsUser(c.saver, c.saver, c.saverGroups,
                                         [&] { return WriteFileAtomically(path, "new"); });
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, c.owner);
    EXPECT_EQ(info.st_gid, c.group);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_EQ(info.st_ino != inode, c.replaced);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
  }
}

TEST(AtomicWriteTest, UnwritablePathIsReported) {
  TempDir dir;
  const std::string file = dir.File("plain");
  WriteBytes(file, "x");
  struct Case {
    std::string path;
    std::string message;
    int error;
  };
  for (const Case& c :
       {Case{file + "/puzzle.zgt", file + " is not a folder", ENOTDIR},
        Case{file + "/deeper/puzzle.zgt", file + " is not a folder", ENOTDIR},
        // The first folder that is missing is named, not the last.
        Case{dir.File("no/such/puzzle.zgt"), "the folder " + dir.File("no") + " does not exist",
             ENOENT},
        Case{dir.File("no/puzzle.zgt"), "the folder " + dir.File("no") + " does not exist", ENOENT},
        Case{dir.path().string(), "cannot replace: Is a directory", EISDIR},
        Case{"", "cannot create: No such file or directory", ENOENT}}) {
    const IoResult result = SaveDataFile(PuzzleState{}, c.path);
    EXPECT_FALSE(result.ok) << c.path;
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.error, c.error) << c.path;
  }
  EXPECT_EQ(ReadBytes(file), "x");
}

// A pipe or a device named as the output gets the bytes and stays what it
// is: replacing /dev/null with a plain file would break the whole system.
TEST(AtomicWriteTest, PipesAndDevicesAreWrittenNotReplaced) {
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Nobody reading: refused at once rather than waited for.
  const IoResult unread = SaveDataFile(PuzzleState{}, fifo);
  EXPECT_FALSE(unread.ok);
  EXPECT_EQ(unread.message, "cannot open: No such device or address");
  // Opened for reading first, so the writer's open does not wait.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const IoResult result = SaveDataFile(PuzzleState{}, fifo);
  std::string got(4096, '\0');
  const ssize_t n = ::read(reader, got.data(), got.size());
  ::close(reader);
  EXPECT_TRUE(result.ok) << result.message;
  got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  EXPECT_EQ(got, EncodeDataFile(PuzzleState{}));
  struct stat info {};
  ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));

  // A link that leads to a pipe without a path, as /dev/stdout may.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const IoResult throughProc =
      WriteFileAtomically("/proc/self/fd/" + std::to_string(ends[1]), "through the link");
  ::close(ends[1]);
  EXPECT_TRUE(throughProc.ok) << throughProc.message;
  char buffer[64] = {};
  EXPECT_EQ(std::string(buffer, std::max<ssize_t>(0, ::read(ends[0], buffer, sizeof buffer))),
            "through the link");
  ::close(ends[0]);

  // A null device of its own; only a privileged run may make one.
  const std::string null = dir.File("null");
  const bool madeNull = ::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  if (madeNull) {
    EXPECT_TRUE(SaveDataFile(PuzzleState{}, null).ok);
    ASSERT_EQ(::stat(null.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            madeNull ? 2 : 1)
      << "no temporary file is left behind";
}

// A save killed half-way leaves the old file and nothing else: the child
// stops in the middle of writing its new contents (the file size limit makes
// the write fail there) and is killed without a chance to clean up.
TEST(AtomicWriteTest, KilledSaveLeavesNothingBehind) {
  TempDir dir;
  const std::string path = dir.File("puzzle.zgt");
  WriteBytes(path, "old");

  const pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, [](int) { ::raise(SIGSTOP); });
    WriteFileAtomically(path, std::string(5000, 'n'));
    ::_exit(0);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status)) << "the child finished its save: " << status;
  EXPECT_EQ(EntriesIn(dir.path()), 1u) << "a save under way shows no file";
  ::kill(child, SIGKILL);
  ASSERT_EQ(::waitpid(child, &status, 0), child);

  EXPECT_EQ(EntriesIn(dir.path()), 1u);
  EXPECT_EQ(ReadBytes(path), "old");
  ASSERT_TRUE(WriteFileAtomically(path, "new").ok);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// Where a temporary has to have a name from the start, a crash leaves it
// behind; the next save in that folder removes those of ended processes and
// nothing else, whoever owns them.
TEST(AtomicWriteTest, NextSaveRemovesTemporariesOfEndedProcesses) {
  TempDir dir;
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string gone = std::to_string(ended);
  const std::string running = std::to_string(::getppid());

  struct Case {
    std::string name;
    bool removed;
    bool otherOwner = false;
    bool folder = false;
  };
  const Case cases[] = {
      {".zigguret-" + gone + "-0.tmp", true},
      {".zigguret-" + gone + "-42.tmp", true},
      {".zigguret-" + running + "-0.tmp", false},
      {".zigguret-" + gone + "-0.tmp.keep", false},
      {"zigguret-" + gone + "-0.tmp", false},
      {".zigguret-" + gone + "-x.tmp", false},
      {".zigguret-" + gone + "-1.tmp", true, ::geteuid() == 0},
      {".zigguret-" + gone + "-2.tmp", false, false, true},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File(c.name);
    if (c.folder) {
      std::filesystem::create_directory(path);
    } else {
      WriteBytes(path, "left over");
    }
    if (c.otherOwner) {
      ASSERT_EQ(::chown(path.c_str(), test::kSomeUser, test::kSomeUser), 0);
    }
  }

  ASSERT_TRUE(WriteFileAtomically(dir.File("puzzle.zgt"), "new").ok);
  for (const Case& c : cases) {
    EXPECT_EQ(std::filesystem::exists(dir.File(c.name)), !c.removed) << c.name;
  }
}

// A batch writes each file as a single save does, replacing what was there,
// and clears a folder's stale temporaries on its first file there.
TEST(AtomicWriteTest, BatchWritesEachFileAndClearsStaleTemporariesOnce) {
  TempDir dir;
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string stale = dir.File(".zigguret-" + std::to_string(ended) + "-0.tmp");
  WriteBytes(stale, "left over");
  WriteBytes(dir.File("b.zgt"), "old");
  {
    SafeWriteBatch batch;
    ASSERT_TRUE(batch.Write(dir.File("a.zgt"), "first").ok);
    EXPECT_FALSE(std::filesystem::exists(stale));
    // One left now stays until a later batch: the folder was looked at.
    WriteBytes(stale, "left over");
    ASSERT_TRUE(batch.Write(dir.File("b.zgt"), "second").ok);
    EXPECT_TRUE(std::filesystem::exists(stale));
    EXPECT_FALSE(batch.Write(dir.File("missing/c.zgt"), "third").ok);
  }
  EXPECT_EQ(ReadBytes(dir.File("a.zgt")), "first");
  EXPECT_EQ(ReadBytes(dir.File("b.zgt")), "second");
  EXPECT_EQ(EntriesIn(dir.path()), 3u);
  SafeWriteBatch later;
  ASSERT_TRUE(later.Write(dir.File("a.zgt"), "again").ok);
  EXPECT_FALSE(std::filesystem::exists(stale));
}

// A save by root over another user's file hands the temporary to that user
// before naming it, so a save killed there leaves a file of theirs. An
// ordinary user's next save removes it wherever the folder lets that user
// remove others' files, and keeps it, still saving, where not.
TEST(AtomicWriteTest, StaleTemporariesOfOtherOwnersGoWhereTheFolderAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string stale = ".zigguret-" + std::to_string(ended) + "-0.tmp";

  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t temporaryOwner;
    bool removed;
  };
  const Case cases[] = {
      {"a folder everyone may write", 0777, test::kOtherUser, true},
      {"a sticky folder, another user's temporary", 01777, test::kOtherUser, false},
      {"a sticky folder, the saver's own temporary", 01777, test::kSomeUser, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), c.folderMode), 0);
    const std::string left = dir.File(stale);
    WriteBytes(left, "left over");
    ASSERT_EQ(::chown(left.c_str(), c.temporaryOwner, c.temporaryOwner), 0);

    const std::string path = dir.File("puzzle.zgt");
    const IoResult result = test::AsUser(test::kSomeUser, test::kSomeUser, {},
                                         [&] { return WriteFileAtomically(path, "new"); });
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(std::filesystem::exists(left), !c.removed);
  }
}

// A write that fails half-way (here: the file size limit) must leave the old
// file untouched and say why.
TEST(AtomicWriteTest, FailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("puzzle.zgt");
  const std::string old(500, 'o');
  WriteBytes(path, old);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const IoResult result = SaveDataFile(*DistinctState(), path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "cannot write: File too large");
  EXPECT_EQ(result.error, EFBIG);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace zig
