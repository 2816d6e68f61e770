// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/puzzle_clues.h"
#include "core/puzzle_state.h"

namespace zig {

// What one operation of the window did to the puzzle. Operations are the
// named ways the view's puzzle changes: a press (mouse or key), undo and
// redo, paste, load, new board, generate and a check's result.
struct PuzzleChange {
  bool clues = false;     // a clue or the board size
  bool towers = false;    // a tower of the field or the answer history
  bool mode = false;      // creation or one of the answer modes
  bool status = false;    // the status code
  bool replaced = false;  // a whole new puzzle: load, paste, new board, generate

  bool Any() const { return clues || towers || mode || status || replaced; }
};

// The one place the window learns what changed: every operation runs
// through Operate, and each listener hears once, after the outermost
// operation, what it changed (in the order the listeners were added).
class PuzzleEvents {
 public:
  using Listener = std::function<void(const PuzzleState& puzzle, const PuzzleChange& change)>;

  explicit PuzzleEvents(PuzzleState& puzzle) : puzzle_(puzzle) {}

  void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

  // Runs the operation; operations inside it raise nothing of their own.
  template <class Operation>
  void Operate(Operation&& operation) {
    Begin();
    struct End {
      PuzzleEvents& events;
      ~End() { events.Finish(); }
    } end{*this};
    operation();
  }

  // Inside an operation: it replaced the whole puzzle.
  void MarkReplaced() { replaced_ = true; }

  // A change made where no operation runs (the paint's start-over of the
  // puzzle); the view raises it once the paint is over.
  void Raise(const PuzzleChange& change);

 private:
  // What the listeners follow, read before and after an operation.
  struct Facts {
    PuzzleClues clues;
    std::int8_t values[kMaxBoard][kMaxBoard] = {};
    std::int16_t historyLength = 0;
    std::int8_t mode = 0;
    std::int8_t status = 0;
  };
  static Facts FactsOf(const PuzzleState& puzzle);

  void Begin();
  void Finish();

  PuzzleState& puzzle_;
  std::vector<Listener> listeners_;
  int depth_ = 0;
  bool replaced_ = false;
  Facts before_;
};

}  // namespace zig
