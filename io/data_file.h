#pragma once

#include <string>
#include <string_view>

#include "core/puzzle_state.h"

namespace zig {

// Outcome of a file operation. message is one English line naming the reason
// ("cannot open: No such file or directory", "ends early at byte 1234",
// "boardSize out of range: 13"); empty when ok.
struct IoResult {
  bool ok = true;
  std::string message;
};

// Logical size of the record up to and including the status byte, and with
// the four closing line feeds.
inline constexpr int kRecordReadSize = 2827;
inline constexpr int kRecordSize = 2831;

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

// Writes bytes to a temporary file in the folder of path, flushes it to the
// disk and renames it over path. On failure path is left as it was and the
// message names the system's reason. An existing device or pipe at path
// (/dev/null, a FIFO) is written to directly instead.
IoResult WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zig
