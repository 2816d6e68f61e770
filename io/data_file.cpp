// SPDX-License-Identifier: MIT
#include "io/data_file.h"

#include <cstdint>
#include <memory>

#include "io/file_read.h"
#include "io/safe_write.h"

namespace zig {
namespace {

constexpr int kDigitZero = 48;  // history bytes are stored as value + '0'
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kEndOfInput = 26;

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
  // A file cut between the CR and the LF of a line end has a lone CR as its
  // last byte. That is a byte 13 like any lone CR, and no field takes 13; but
  // when the record ends before the status byte anyway, the cut is the cause
  // of the failure, so the input is taken to end before that CR.
  const bool consumedAll =
      logical.size() < limit && disk.find(static_cast<char>(kEndOfInput)) == std::string_view::npos;
  if (consumedAll && !disk.empty() && static_cast<unsigned char>(disk.back()) == kCarriageReturn) {
    logical.pop_back();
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
    const int cell = (offset - kCellsOffset) / kCellRecordSize;
    const int field = (offset - kCellsOffset) % kCellRecordSize;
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

IoResult RejectLoad(PuzzleState& puzzle, IoResult failure) {
  puzzle.status = STATUS_READ_ERROR;
  puzzle.resizePending = 1;
  return failure;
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
    if (static_cast<unsigned char>(byte) == kLineFeed)
      disk.push_back(static_cast<char>(kCarriageReturn));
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
  if (!reader.Decode()) return RejectLoad(puzzle, Failure(reader.message()));
  loaded->paintPhase = 1;
  loaded->resizePending = 1;
  puzzle = *loaded;
  return {};
}

IoResult LoadDataFile(PuzzleState& puzzle, const std::string& path) {
  // Every logical byte takes at most two bytes on disk, so this much always
  // reaches the status byte; whatever follows it is never read.
  std::string disk;
  const IoResult read = ReadFileStart(path, 2 * kRecordReadSize, disk);
  if (!read.ok) return RejectLoad(puzzle, read);
  return DecodeDataFile(puzzle, disk);
}

IoResult SaveDataFile(const PuzzleState& puzzle, const std::string& path) {
  return WriteFileAtomically(path, EncodeDataFile(puzzle));
}

IoResult SaveDataFile(const PuzzleState& puzzle, const std::string& path, SafeWriteBatch& batch) {
  return batch.Write(path, EncodeDataFile(puzzle));
}

}  // namespace zig
