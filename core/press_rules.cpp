#include "core/press_rules.h"

#include <cstring>

namespace zig {
namespace {

// Every region test is strict on both sides: a press on a bound is outside.
bool Inside(int v, int low, int high) {
  return low < v && v < high;
}

bool IsAnswerMode(int mode) {
  return mode == MODE_ANSWER_START || mode == MODE_ANSWERING || mode == MODE_AUTO_SOLVED;
}

struct Regions {
  int n;
  int w;  // 24N: most of the layout is an offset from it

  explicit Regions(int boardSize) : n(boardSize), w(24 * boardSize) {}

  bool NumberBar(int x, int y) const {
    return Inside(x, w + 150, w + 175) && Inside(y, 50, w + 51);
  }
  bool TopStrip(int x, int y) const { return Inside(x, 80, w + 80) && Inside(y, 50, 75); }
  bool BottomStrip(int x, int y) const {
    return Inside(x, 80, w + 80) && Inside(y, w + 126, w + 151);
  }
  bool LeftStrip(int x, int y) const { return Inside(x, 30, 55) && Inside(y, 100, w + 100); }
  bool RightStrip(int x, int y) const {
    return Inside(x, w + 106, w + 131) && Inside(y, 100, w + 100);
  }
  bool Field(int x, int y) const { return Inside(x, 80, w + 80) && Inside(y, 100, w + 100); }
  bool LowerButton(int x, int y) const {
    return Inside(x, w + 190, w + 290) && Inside(y, 240, 276);
  }
  bool UpperButton(int x, int y) const {
    return Inside(x, w + 190, w + 290) && Inside(y, 160, 196);
  }

  Rect NumberBarRect() const { return {w + 150, 50, w + 175, w + 51}; }
  Rect TopClueRect(int c) const { return {24 * c + 80, 50, 24 * c + 105, 99}; }
  Rect BottomClueRect(int c) const { return {24 * c + 80, w + 102, 24 * c + 105, w + 151}; }
  Rect LeftClueRect(int r) const { return {30, 24 * r + 100, 79, 24 * r + 125}; }
  Rect RightClueRect(int r) const { return {w + 83, 24 * r + 100, w + 131, 24 * r + 125}; }
  Rect CellRect(int c, int r) const {
    return {24 * c + 80, 24 * r + 100, 24 * c + 105, 24 * r + 125};
  }
  Rect ModeColumnRect() const { return {w + 190, 80, w + 291, 276}; }
  Rect FieldRect() const { return {80, 100, w + 80, w + 100}; }
};

int ColumnAt(int x) {
  return (x - 80) / 24;
}
int RowAt(int y) {
  return (y - 100) / 24;
}

// The clue slot under a press in one of the four strips, or nullptr.
struct ClueHit {
  LineRecord* line = nullptr;
  Rect rect;
};

ClueHit FindClue(PuzzleState& p, const Regions& g, int x, int y) {
  if (g.TopStrip(x, y)) return {&p.topLines[ColumnAt(x)], g.TopClueRect(ColumnAt(x))};
  if (g.BottomStrip(x, y)) return {&p.bottomLines[ColumnAt(x)], g.BottomClueRect(ColumnAt(x))};
  if (g.LeftStrip(x, y)) return {&p.leftLines[RowAt(y)], g.LeftClueRect(RowAt(y))};
  if (g.RightStrip(x, y)) return {&p.rightLines[RowAt(y)], g.RightClueRect(RowAt(y))};
  return {};
}

// The history keeps the newest kHistorySize changes: a change beyond that
// drops the oldest entry rather than the change or its undo.
void AppendHistory(PuzzleState& p, int column, int row, int previous) {
  if (p.historyLength >= kHistorySize) {
    const std::size_t kept = kHistorySize - 1;
    std::memmove(p.historyColumn, p.historyColumn + 1, kept);
    std::memmove(p.historyRow, p.historyRow + 1, kept);
    std::memmove(p.historyPrevious, p.historyPrevious + 1, kept);
    p.historyLength = kHistorySize - 1;
  }
  const int i = p.historyLength < 0 ? 0 : p.historyLength;
  p.historyColumn[i] = static_cast<std::int8_t>(column);
  p.historyRow[i] = static_cast<std::int8_t>(row);
  p.historyPrevious[i] = static_cast<std::int8_t>(previous);
  p.historyLength = static_cast<std::int16_t>(i + 1);
}

void PlaceTower(PressContext& ctx, const Regions& g, int x, int y) {
  PuzzleState& p = ctx.puzzle;
  const int c = ColumnAt(x);
  const int r = RowAt(y);
  if (p.cells[c][r].value != 0) return;
  p.cells[c][r].value = p.selectedNumber;
  if (p.mode != MODE_ANSWERING) {
    p.mode = MODE_ANSWERING;
    ctx.window.RepaintRect(g.ModeColumnRect());
  }
  AppendHistory(p, c, r, 0);
  ctx.window.RepaintRect(g.CellRect(c, r));
}

void ClearTower(PressContext& ctx, const Regions& g, int x, int y) {
  PuzzleState& p = ctx.puzzle;
  const int c = ColumnAt(x);
  const int r = RowAt(y);
  if (p.cells[c][r].value <= 0) return;
  p.status = STATUS_NONE;
  AppendHistory(p, c, r, p.cells[c][r].value);
  p.cells[c][r].value = 0;
  ctx.window.RepaintRect(g.CellRect(c, r));
}

void ClearAllCells(PuzzleState& p) {
  for (auto& column : p.cells) {
    for (auto& cell : column) cell = CellRecord{};
  }
}

void NewPuzzle(PressContext& ctx) {
  ResetPuzzle(ctx.puzzle);
  ctx.puzzle.mode = MODE_CREATE;
  ctx.puzzle.selectedNumber = 1;
  ctx.window.RepaintAll();
}

void LowerButton(PressContext& ctx) {
  PuzzleState& p = ctx.puzzle;
  switch (p.mode) {
    case MODE_CREATE:
      p.mode = MODE_ANSWER_START;
      p.historyLength = 0;
      p.selectedNumber = 1;
      ctx.window.RepaintAll();
      break;
    case MODE_ANSWER_START:
      p.selectedNumber = 1;
      p.status = STATUS_NONE;
      p.mode = MODE_CREATE;
      ctx.window.RepaintAll();
      break;
    case MODE_ANSWERING:
    case MODE_AUTO_SOLVED:
      ClearAllCells(p);
      p.mode = MODE_ANSWER_START;
      p.historyLength = 0;
      ctx.window.RepaintAll();
      break;
    default:
      break;
  }
}

void RunAutoSolve(PressContext& ctx) {
  PuzzleState& p = ctx.puzzle;
  p.status = STATUS_SOLVING;
  ctx.window.RepaintAllNow();
  p.status = STATUS_NONE;
  if (ctx.autoSolve != nullptr) ctx.autoSolve(p);
  p.mode = MODE_AUTO_SOLVED;
  ctx.window.RepaintAll();
}

void Undo(PressContext& ctx, const Regions& g) {
  PuzzleState& p = ctx.puzzle;
  if (p.historyLength <= 0) return;
  const int i = p.historyLength - 1;
  p.cells[p.historyColumn[i]][p.historyRow[i]].value = p.historyPrevious[i];
  p.historyLength = static_cast<std::int16_t>(i);
  p.status = STATUS_NONE;
  ctx.window.RepaintRect(g.FieldRect());
}

void UpperButton(PressContext& ctx, const Regions& g) {
  switch (ctx.puzzle.mode) {
    case MODE_CREATE:
    case MODE_AUTO_SOLVED:
      NewPuzzle(ctx);
      break;
    case MODE_ANSWER_START:
      RunAutoSolve(ctx);
      break;
    case MODE_ANSWERING:
      Undo(ctx, g);
      break;
    default:
      break;
  }
}

void StorePress(PressContext& ctx, int x, int y) {
  ctx.window.CaptureMouse();
  ctx.puzzle.clickX = x;
  ctx.puzzle.clickY = y;
}

}  // namespace

void OnLButtonDown(PressContext& ctx, int x, int y) {
  StorePress(ctx, x, y);
  PuzzleState& p = ctx.puzzle;
  const Regions g(p.boardSize);
  x = p.clickX;
  y = p.clickY;

  if (g.NumberBar(x, y)) {
    p.selectedNumber = static_cast<std::int8_t>((y - 50) / 25 + 1);
    ctx.window.RepaintRect(g.NumberBarRect());
  }
  if (p.mode == MODE_CREATE) {
    const ClueHit hit = FindClue(p, g, x, y);
    if (hit.line != nullptr && hit.line->clue == 0) {
      hit.line->clue = p.selectedNumber;
      ctx.window.RepaintRect(hit.rect);
    }
  }
  if (IsAnswerMode(p.mode) && g.Field(x, y)) PlaceTower(ctx, g, x, y);
  if (g.LowerButton(x, y)) LowerButton(ctx);
  if (g.UpperButton(x, y)) UpperButton(ctx, g);
}

void OnRButtonDown(PressContext& ctx, int x, int y) {
  StorePress(ctx, x, y);
  PuzzleState& p = ctx.puzzle;
  const Regions g(p.boardSize);
  x = p.clickX;
  y = p.clickY;

  if (p.mode == MODE_CREATE) {
    const ClueHit hit = FindClue(p, g, x, y);
    if (hit.line != nullptr && hit.line->clue != 0) {
      hit.line->clue = 0;
      ctx.window.RepaintRect(hit.rect);
    }
  }
  if (p.mode == MODE_ANSWERING && g.Field(x, y)) ClearTower(ctx, g, x, y);
}

void OnLButtonUp(PressContext& ctx) {
  ctx.window.ReleaseMouse();
}
void OnRButtonUp(PressContext& ctx) {
  ctx.window.ReleaseMouse();
}

}  // namespace zig
