#include "io/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zig {
namespace {

constexpr int kDigitZero = 48;  // history bytes are stored as value + '0'
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kEndOfInput = 26;

// Offsets inside the logical record.
constexpr int kCellsOffset = 6;
constexpr int kCluesOffset = kCellsOffset + kMaxBoard * kMaxBoard * 13;
constexpr int kHistoryOffset = kCluesOffset + kMaxBoard * 4;
constexpr int kStatusOffset = kHistoryOffset + kHistorySize * 3;
static_assert(kCluesOffset == 1878);
static_assert(kHistoryOffset == 1926);
static_assert(kStatusOffset == 2826);
static_assert(kStatusOffset + 1 == kRecordReadSize);

std::string SystemReason(int error) {
  return std::strerror(error);
}

// Turns the on-disk bytes into the logical stream: CR LF becomes LF, a lone CR
// stays, and a byte 26 ends the input. Stops once `limit` logical bytes are
// there, since nothing after the status byte is read.
std::string ToLogical(std::string_view disk, std::size_t limit) {
  std::string logical;
  logical.reserve(limit);
  for (std::size_t i = 0; i < disk.size() && logical.size() < limit; ++i) {
    const auto byte = static_cast<unsigned char>(disk[i]);
    if (byte == kEndOfInput) break;
    if (byte == kCarriageReturn && i + 1 < disk.size() &&
        static_cast<unsigned char>(disk[i + 1]) == kLineFeed) {
      continue;  // the LF that follows stands for the pair
    }
    logical.push_back(static_cast<char>(byte));
  }
  return logical;
}

// The name of the field at a logical offset, for the reason of a rejection.
std::string FieldAt(int offset) {
  static const char* const kHeader[] = {"mode", "paintPhase", "boardSize", "selectedNumber"};
  static const char* const kSides[] = {"leftLines", "rightLines", "topLines", "bottomLines"};
  static const char* const kHistory[] = {"historyColumn", "historyRow", "historyPrevious"};
  auto index = [](int i) { return "[" + std::to_string(i) + "]"; };
  if (offset < 4) return kHeader[offset];
  if (offset < kCellsOffset) return "historyLength";
  if (offset < kCluesOffset) {
    const int cell = (offset - kCellsOffset) / 13;
    const int field = (offset - kCellsOffset) % 13;
    const std::string name = "cells" + index(cell / kMaxBoard) + index(cell % kMaxBoard);
    return field == 0 ? name + ".value" : name + ".excluded(" + std::to_string(field) + ")";
  }
  if (offset < kHistoryOffset) {
    return kSides[(offset - kCluesOffset) % 4] + index((offset - kCluesOffset) / 4) + ".clue";
  }
  if (offset < kStatusOffset) {
    return kHistory[(offset - kHistoryOffset) % 3] + index((offset - kHistoryOffset) / 3);
  }
  return "status";
}

// Reads the logical record field by field, checking each against its range;
// the first missing byte or bad value stops the decode with its reason.
class RecordReader {
 public:
  RecordReader(std::string_view logical, PuzzleState& out) : logical_(logical), out_(out) {}

  bool Decode() {
    return Raw(0, 0, 3, out_.mode) && Raw(1, 0, 2, out_.paintPhase) &&
           Raw(2, kMinBoard, kMaxBoard, out_.boardSize) &&
           Raw(3, 1, kMaxBoard, out_.selectedNumber) && HistoryLength() && Cells() && Clues() &&
           History() && Raw(kStatusOffset, STATUS_NONE, STATUS_OTHER_SOLUTION, out_.status);
  }

  const std::string& message() const { return message_; }

 private:
  bool Have(int offset) {
    if (static_cast<std::size_t>(offset) < logical_.size()) return true;
    message_ = "ends early at byte " + std::to_string(logical_.size());
    return false;
  }

  int Byte(int offset) const { return static_cast<unsigned char>(logical_[offset]); }

  bool OutOfRange(int offset, int value) {
    message_ = FieldAt(offset) + " out of range: " + std::to_string(value);
    return false;
  }

  bool Check(int offset, int value, int low, int high, std::int8_t& into) {
    if (value < low || value > high) return OutOfRange(offset, value);
    into = static_cast<std::int8_t>(value);
    return true;
  }

  bool Raw(int offset, int low, int high, std::int8_t& into) {
    return Have(offset) && Check(offset, Byte(offset), low, high, into);
  }

  bool Digit(int offset, int high, std::int8_t& into) {
    return Have(offset) && Check(offset, Byte(offset) - kDigitZero, 0, high, into);
  }

  // Quotient and remainder of the count by 100, each plus '0'. Only the
  // bytes the writer can produce are accepted, so every length has one form.
  bool HistoryLength() {
    if (!Have(4) || !Have(5)) return false;
    const int hundreds = Byte(4) - kDigitZero;
    const int rest = Byte(5) - kDigitZero;
    if (hundreds < 0 || rest < 0 || rest > 99) {
      message_ = "historyLength out of range: bytes " + std::to_string(Byte(4)) + " " +
                 std::to_string(Byte(5));
      return false;
    }
    const int value = hundreds * 100 + rest;
    if (value > kHistorySize) return OutOfRange(4, value);
    out_.historyLength = static_cast<std::int16_t>(value);
    return true;
  }

  bool Cells() {
    int offset = kCellsOffset;
    for (auto& column : out_.cells) {
      for (CellRecord& cell : column) {
        if (!Raw(offset++, 0, kMaxBoard, cell.value)) return false;
        for (std::int8_t& flag : cell.excludedFlags) {
          if (!Raw(offset++, 0, 1, flag)) return false;
        }
      }
    }
    return true;
  }

  bool Clues() {
    int offset = kCluesOffset;
    for (int j = 0; j < kMaxBoard; ++j) {
      for (LineRecord* side : {out_.leftLines, out_.rightLines, out_.topLines, out_.bottomLines}) {
        if (!Raw(offset++, 0, kMaxBoard, side[j].clue)) return false;
      }
    }
    return true;
  }

  bool History() {
    int offset = kHistoryOffset;
    for (int i = 0; i < kHistorySize; ++i) {
      if (!Digit(offset++, kMaxBoard - 1, out_.historyColumn[i]) ||
          !Digit(offset++, kMaxBoard - 1, out_.historyRow[i]) ||
          !Digit(offset++, kMaxBoard, out_.historyPrevious[i])) {
        return false;
      }
    }
    return true;
  }

  std::string_view logical_;
  PuzzleState& out_;
  std::string message_;
};

IoResult Failure(std::string message) {
  return IoResult{false, std::move(message)};
}

IoResult RejectLoad(PuzzleState& puzzle, std::string message) {
  puzzle.status = STATUS_READ_ERROR;
  puzzle.resizePending = 1;
  return Failure(std::move(message));
}

struct FdCloser {
  int fd = -1;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

// The folder that holds path, for the temporary file and the folder sync.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A save through a symbolic link replaces the file it points at and keeps
// the link.
std::string ResolveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  return resolved ? std::string(resolved.get()) : path;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

IoResult WriteInPlace(const std::string& path, std::string_view bytes) {
  // Not opened blocking: a pipe nobody reads would hold the program forever.
  FdCloser out{::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK)};
  if (out.fd < 0) return Failure("cannot open: " + SystemReason(errno));
  const int flags = ::fcntl(out.fd, F_GETFL);
  if (flags < 0 || ::fcntl(out.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return Failure("cannot open: " + SystemReason(errno));
  }
  if (!WriteAll(out.fd, bytes)) return Failure("cannot write: " + SystemReason(errno));
  return {};
}

}  // namespace

std::string EncodeRecord(const PuzzleState& p) {
  std::string out;
  out.reserve(kRecordSize);
  auto put = [&out](int byte) { out.push_back(static_cast<char>(byte)); };
  put(p.mode);
  put(p.paintPhase);
  put(p.boardSize);
  put(p.selectedNumber);
  // Truncating signed division, as the count is a signed 16-bit number.
  put(p.historyLength / 100 + kDigitZero);
  put(p.historyLength % 100 + kDigitZero);
  for (const auto& column : p.cells) {
    for (const CellRecord& cell : column) {
      put(cell.value);
      for (std::int8_t flag : cell.excludedFlags) put(flag);
    }
  }
  for (int j = 0; j < kMaxBoard; ++j) {
    put(p.leftLines[j].clue);
    put(p.rightLines[j].clue);
    put(p.topLines[j].clue);
    put(p.bottomLines[j].clue);
  }
  for (int i = 0; i < kHistorySize; ++i) {
    put(p.historyColumn[i] + kDigitZero);
    put(p.historyRow[i] + kDigitZero);
    put(p.historyPrevious[i] + kDigitZero);
  }
  put(p.status);
  for (int k = 0; k < 4; ++k) put(kLineFeed);
  return out;
}

std::string EncodeDataFile(const PuzzleState& puzzle) {
  const std::string logical = EncodeRecord(puzzle);
  std::string disk;
  disk.reserve(logical.size() + 16);
  for (char byte : logical) {
    if (static_cast<unsigned char>(byte) == kLineFeed) disk.push_back(static_cast<char>(13));
    disk.push_back(byte);
  }
  return disk;
}

IoResult DecodeDataFile(PuzzleState& puzzle, std::string_view diskBytes) {
  // Decoded into a copy of the puzzle, so fields the file does not hold keep
  // their values and a rejected file changes nothing.
  auto loaded = std::make_unique<PuzzleState>(puzzle);
  const std::string logical = ToLogical(diskBytes, kRecordReadSize);
  RecordReader reader(logical, *loaded);
  if (!reader.Decode()) return RejectLoad(puzzle, reader.message());
  loaded->paintPhase = 1;
  loaded->resizePending = 1;
  puzzle = *loaded;
  return {};
}

IoResult LoadDataFile(PuzzleState& puzzle, const std::string& path) {
  // Not opened blocking: a pipe that nobody writes to would hold the program
  // forever; this way it reads as empty.
  FdCloser in{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (in.fd < 0) return RejectLoad(puzzle, "cannot open: " + SystemReason(errno));
  const int flags = ::fcntl(in.fd, F_GETFL);
  if (flags < 0 || ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return RejectLoad(puzzle, "cannot read: " + SystemReason(errno));
  }
  // Every logical byte takes at most two bytes on disk, so this much always
  // reaches the status byte; whatever follows it is never read.
  std::string disk(2 * kRecordReadSize, '\0');
  std::size_t got = 0;
  while (got < disk.size()) {
    const ssize_t n = ::read(in.fd, disk.data() + got, disk.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return RejectLoad(puzzle, "cannot read: " + SystemReason(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  disk.resize(got);
  return DecodeDataFile(puzzle, disk);
}

IoResult SaveDataFile(const PuzzleState& puzzle, const std::string& path) {
  return WriteFileAtomically(path, EncodeDataFile(puzzle));
}

IoResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Failure("cannot create: " + SystemReason(ENOENT));
  const std::string target = ResolveTarget(path);

  // The new file takes the permissions of the one it replaces, or those a
  // plain create would give it.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return Failure("cannot replace: " + SystemReason(EISDIR));
  // A file the user may not write to stays protected, as it would against
  // writing in place.
  if (replacing && ::access(target.c_str(), W_OK) != 0) {
    return Failure("cannot open: " + SystemReason(errno));
  }
  // A device or a pipe (/dev/null, a FIFO) takes the bytes as they come; a
  // rename would put a plain file in its place.
  if (replacing && !S_ISREG(old.st_mode)) return WriteInPlace(target, bytes);

  FdCloser temp;
  std::string tempPath;
  for (int attempt = 0; attempt < 100 && temp.fd < 0; ++attempt) {
    // A short name of its own, so a target name near the length limit still
    // leaves room for it.
    tempPath = FolderOf(target) + "/.zigguret-" + std::to_string(::getpid()) + "-" +
               std::to_string(attempt) + ".tmp";
    temp.fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd < 0 && errno != EEXIST) break;
  }
  if (temp.fd < 0) return Failure("cannot create temporary file: " + SystemReason(errno));

  auto fail = [&tempPath](const char* what) {
    const int error = errno;
    ::unlink(tempPath.c_str());
    return Failure(std::string(what) + ": " + SystemReason(error));
  };
  if (replacing && ::fchmod(temp.fd, old.st_mode & 07777) != 0) return fail("cannot set mode");
  if (!WriteAll(temp.fd, bytes)) return fail("cannot write");
  if (::fsync(temp.fd) != 0) return fail("cannot flush");
  const int fd = temp.fd;
  temp.fd = -1;
  if (::close(fd) != 0) return fail("cannot write");
  if (::rename(tempPath.c_str(), target.c_str()) != 0) return fail("cannot replace");

  // Make the rename itself durable; a failure here no longer endangers data.
  FdCloser folder{::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd >= 0) ::fsync(folder.fd);
  return {};
}

}  // namespace zig
