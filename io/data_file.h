// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/puzzle_state.h"
#include "io/io_result.h"
#include "io/safe_write.h"

namespace zig {

// Logical size of the record up to and including the status byte, and with
// the four closing line feeds.
inline constexpr int kRecordReadSize = 2827;
inline constexpr int kRecordSize = 2831;

// Where each part of the record starts, in logical bytes: the header fields
// take offsets 0 to 5, then come the cells (13 bytes each, column by column),
// the clues (left, right, top, bottom for each index), the history (column,
// row, previous for each entry) and the status byte.
inline constexpr int kCellsOffset = 6;
inline constexpr int kCellRecordSize = 1 + kMaxBoard;
inline constexpr int kCluesOffset = kCellsOffset + kMaxBoard * kMaxBoard * kCellRecordSize;
inline constexpr int kHistoryOffset = kCluesOffset + kMaxBoard * 4;
inline constexpr int kStatusOffset = kHistoryOffset + kHistorySize * 3;
static_assert(kStatusOffset + 1 == kRecordReadSize);

// The record exactly as the puzzle stores it, before line ends are converted.
std::string EncodeRecord(const PuzzleState& puzzle);

// The bytes of a data file on disk: the record with every line feed written
// as CR LF.
std::string EncodeDataFile(const PuzzleState& puzzle);

// Loads from the bytes of a data file on disk. All or nothing: the record is
// decoded and checked in a buffer of its own, and only a record whose every
// field is in range replaces the puzzle (paintPhase then becomes 1). On any
// failure only status changes, to STATUS_READ_ERROR. Either way resizePending
// becomes 1, so the next paint fits the window to boardSize.
IoResult DecodeDataFile(PuzzleState& puzzle, std::string_view diskBytes);

// DecodeDataFile on the contents of a file; a file that cannot be opened or
// read fails in the same way as a bad record.
IoResult LoadDataFile(PuzzleState& puzzle, const std::string& path);

// Writes the puzzle as a data file. The previous file at path survives any
// failure: see WriteFileAtomically.
IoResult SaveDataFile(const PuzzleState& puzzle, const std::string& path);
// The same, one file of a batch of many.
IoResult SaveDataFile(const PuzzleState& puzzle, const std::string& path, SafeWriteBatch& batch);

}  // namespace zig
