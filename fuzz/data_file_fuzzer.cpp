// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the data-file reader. A file is either taken whole,
// with every field in range, or rejected without touching the puzzle.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/puzzle_state.h"
#include "io/data_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool InRange(int value, int low, int high) { return low <= value && value <= high; }

// A loaded puzzle must hold nothing that could index outside a table.
void CheckRanges(const zig::PuzzleState& p) {
  using namespace zig;
  Check(InRange(p.mode, 0, 3));
  Check(InRange(p.paintPhase, 0, 2));
  Check(InRange(p.boardSize, kMinBoard, kMaxBoard));
  Check(InRange(p.selectedNumber, 1, kMaxBoard));
  Check(InRange(p.historyLength, 0, kHistorySize));
  Check(InRange(p.status, STATUS_NONE, STATUS_OTHER_SOLUTION));
  for (const auto& column : p.cells) {
    for (const CellRecord& cell : column) {
      Check(InRange(cell.value, 0, kMaxBoard));
      for (std::int8_t flag : cell.excludedFlags) Check(flag == 0 || flag == 1);
    }
  }
  for (int j = 0; j < kMaxBoard; ++j) {
    for (const LineRecord* lines : {p.topLines, p.bottomLines, p.leftLines, p.rightLines}) {
      Check(InRange(lines[j].clue, 0, kMaxBoard));
    }
  }
  for (int i = 0; i < kHistorySize; ++i) {
    Check(InRange(p.historyColumn[i], 0, kMaxBoard - 1));
    Check(InRange(p.historyRow[i], 0, kMaxBoard - 1));
    Check(InRange(p.historyPrevious[i], 0, kMaxBoard));
  }
}

// A puzzle with a mark in fields the file does not hold, so a load that
// writes outside the record shows.
zig::PuzzleState& Before() {
  static zig::PuzzleState state = [] {
    zig::PuzzleState p;
    p.boardSize = 7;
    p.mode = zig::MODE_ANSWERING;
    p.status = zig::STATUS_CANNOT_SOLVE;
    p.historyLength = 5;
    p.cells[2][3].value = 4;
    p.topLines[1].clue = 3;
    p.topLines[1].placedCount = 2;
    p.clickX = 99;
    p.emptyCount = 11;
    p.saveSlot2.cells[0][0].value = 6;
    return p;
  }();
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static zig::PuzzleState puzzle;
  std::memcpy(&puzzle, &Before(), sizeof puzzle);

  const zig::IoResult result = zig::DecodeDataFile(puzzle, bytes);
  Check(puzzle.resizePending == 1);
  if (!result.ok) {
    Check(!result.message.empty());
    Check(puzzle.status == zig::STATUS_READ_ERROR);
    // Nothing else may have changed.
    static zig::PuzzleState expected;
    std::memcpy(&expected, &Before(), sizeof expected);
    expected.status = zig::STATUS_READ_ERROR;
    expected.resizePending = 1;
    Check(std::memcmp(&puzzle, &expected, sizeof puzzle) == 0);
    return 0;
  }
  Check(result.message.empty());
  Check(puzzle.paintPhase == 1);
  CheckRanges(puzzle);
  // Fields outside the record keep their values.
  Check(puzzle.clickX == 99 && puzzle.emptyCount == 11 && puzzle.topLines[1].placedCount == 2);
  Check(puzzle.saveSlot2.cells[0][0].value == 6);

  // What was accepted is written back in the form it was read in.
  static zig::PuzzleState again;
  std::memcpy(&again, &Before(), sizeof again);
  Check(zig::DecodeDataFile(again, zig::EncodeDataFile(puzzle)).ok);
  Check(zig::EncodeRecord(again) == zig::EncodeRecord(puzzle));
  return 0;
}
