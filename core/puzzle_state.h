// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace zig {

inline constexpr int kMaxBoard = 12;
inline constexpr int kMinBoard = 4;
inline constexpr int kHistorySize = 300;

enum : std::int8_t {
  MODE_CREATE = 0,
  MODE_ANSWER_START = 1,
  MODE_ANSWERING = 2,
  MODE_AUTO_SOLVED = 3,
};

// The modes of answering: every mode but creation.
inline constexpr bool IsAnswerMode(int mode) {
  return mode == MODE_ANSWER_START || mode == MODE_ANSWERING || mode == MODE_AUTO_SOLVED;
}

// The board sizes the program plays on.
inline constexpr bool BoardSizeInRange(int n) {
  return n >= kMinBoard && n <= kMaxBoard;
}

enum : std::int8_t {
  STATUS_NONE = 0,
  STATUS_NO_SOLUTION = 1,
  STATUS_CANNOT_SOLVE = 2,
  STATUS_READ_ERROR = 3,
  STATUS_SOLVING = 4,
  STATUS_OTHER_SOLUTION = 5,
};

// One field cell. Heights are 1-based everywhere in the program, so the flag
// of height v is reached through excluded(v); the stored layout is the value
// byte followed by the twelve flags, which the data file mirrors byte for byte.
struct CellRecord {
  std::int8_t value = 0;
  std::int8_t excludedFlags[kMaxBoard] = {};

  std::int8_t& excluded(int v) { return excludedFlags[v - 1]; }
  std::int8_t excluded(int v) const { return excludedFlags[v - 1]; }
};
static_assert(sizeof(CellRecord) == 13);

// One side entry of a row or column: the user's clue and the solver's view of
// the line (which heights stand in it and how many).
struct LineRecord {
  std::int8_t clue = 0;
  std::int8_t usedFlags[kMaxBoard] = {};
  std::int8_t placedCount = 0;

  std::int8_t& used(int v) { return usedFlags[v - 1]; }
  std::int8_t used(int v) const { return usedFlags[v - 1]; }
};
static_assert(sizeof(LineRecord) == 14);

// What a trial placement must be able to take back: the whole field and all
// four side arrays, whatever N is, so that save and restore stay flat copies.
struct SolverSnapshot {
  CellRecord cells[kMaxBoard][kMaxBoard] = {};
  LineRecord topLines[kMaxBoard] = {};
  LineRecord bottomLines[kMaxBoard] = {};
  LineRecord leftLines[kMaxBoard] = {};
  LineRecord rightLines[kMaxBoard] = {};
  std::int16_t emptyCount = 0;
};

struct PuzzleState {
  std::int8_t mode = MODE_CREATE;
  std::int8_t paintPhase = 0;
  std::int8_t boardSize = 6;
  std::int8_t selectedNumber = 1;
  std::int8_t resizePending = 0;
  std::int8_t status = STATUS_NONE;
  std::int16_t historyLength = 0;
  std::int32_t clickX = 0;
  std::int32_t clickY = 0;
  CellRecord cells[kMaxBoard][kMaxBoard] = {};  // [column][row]
  LineRecord topLines[kMaxBoard] = {};          // by column
  LineRecord bottomLines[kMaxBoard] = {};       // by column
  LineRecord leftLines[kMaxBoard] = {};         // by row
  LineRecord rightLines[kMaxBoard] = {};        // by row
  std::int8_t historyColumn[kHistorySize] = {};
  std::int8_t historyRow[kHistorySize] = {};
  std::int8_t historyPrevious[kHistorySize] = {};
  std::int16_t emptyCount = 0;
  std::int16_t changeCount = 0;
  SolverSnapshot saveSlot1 = {};
  SolverSnapshot saveSlot2 = {};
};

// The program's one puzzle. It lives in static storage from start to end and
// is only ever reached through references handed down from the view, so every
// rule can be exercised on a local instance in tests.
extern constinit PuzzleState thePuzzle;

// Clears the puzzle as a new one: every cell record and clue, the history
// entries, the status and the mode; asks the next paint to fill the background.
void ResetPuzzle(PuzzleState& puzzle);

}  // namespace zig
