#include "core/field_check.h"

namespace zig {
namespace {

int BoardOf(const PuzzleState& puzzle) {
  const int n = puzzle.boardSize;
  return (n >= 1 && n <= kMaxBoard) ? n : 0;
}

// One row or column read from one side: its i-th cell counted from the clue.
struct Line {
  const PuzzleState& puzzle;
  int index;
  bool alongRow;  // a row, read from the left or right
  bool reversed;  // read from the right or the bottom

  int At(int i) const {
    const int n = puzzle.boardSize;
    const int k = reversed ? n - 1 - i : i;
    return alongRow ? puzzle.cells[k][index].value : puzzle.cells[index][k].value;
  }

  bool Full() const {
    for (int i = 0; i < puzzle.boardSize; ++i) {
      if (At(i) == 0) return false;
    }
    return true;
  }

  int Seen() const {
    int seen = 0;
    int tallest = 0;
    for (int i = 0; i < puzzle.boardSize; ++i) {
      if (At(i) > tallest) {
        tallest = At(i);
        ++seen;
      }
    }
    return seen;
  }
};

// A clue counts as wrong only once its line is full.
bool ClueWrong(const Line& line, int clue) {
  return clue > 0 && line.Full() && line.Seen() != clue;
}

void MarkRepeats(const PuzzleState& puzzle, int n, FieldMistakes& found) {
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      const int v = puzzle.cells[a][b].value;
      if (v == 0) continue;
      for (int k = 0; k < n; ++k) {
        if (k != b && puzzle.cells[a][k].value == v) found.cells[a][b] = true;
        if (k != a && puzzle.cells[k][b].value == v) found.cells[a][b] = true;
      }
    }
  }
}

void MarkClues(const PuzzleState& puzzle, int n, FieldMistakes& found) {
  for (int i = 0; i < n; ++i) {
    found.top[i] = ClueWrong(Line{puzzle, i, false, false}, puzzle.topLines[i].clue);
    found.bottom[i] = ClueWrong(Line{puzzle, i, false, true}, puzzle.bottomLines[i].clue);
    found.left[i] = ClueWrong(Line{puzzle, i, true, false}, puzzle.leftLines[i].clue);
    found.right[i] = ClueWrong(Line{puzzle, i, true, true}, puzzle.rightLines[i].clue);
  }
}

}  // namespace

FieldMistakes FindMistakes(const PuzzleState& puzzle) {
  FieldMistakes found;
  const int n = BoardOf(puzzle);
  MarkRepeats(puzzle, n, found);
  MarkClues(puzzle, n, found);
  for (int i = 0; i < n; ++i) {
    found.any = found.any || found.top[i] || found.bottom[i] || found.left[i] || found.right[i];
    for (int k = 0; k < n; ++k) found.any = found.any || found.cells[i][k];
  }
  return found;
}

bool FieldSolved(const PuzzleState& puzzle) {
  const int n = BoardOf(puzzle);
  if (n == 0) return false;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int v = puzzle.cells[c][r].value;
      if (v < 1 || v > n) return false;
    }
  }
  return !FindMistakes(puzzle).any;
}

}  // namespace zig
