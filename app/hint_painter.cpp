// SPDX-License-Identifier: MIT
#include "app/hint_painter.h"

#include <QFont>

#include "core/screen_layout.h"
#include "ui/paint_board.h"

namespace zig {
namespace {

namespace L = layout;

// Orange stands apart from every colour of the board and its towers.
const QColor kHintColour(255, 128, 0);

QRect CellRect(int column, int row) {
  const L::Point at = L::Cell(column, row);
  return QRect(at.x, at.y, L::kBox, L::kBox);
}

// Only the bottom and right boxes need n, as their place depends on the board size.
QRect ClueRect(int n, const compose::explain::ClueRef& clue) {
  L::Point at{};
  switch (clue.side) {
    case Side::kTop:
      at = L::TopClueBox(clue.line);
      break;
    case Side::kBottom:
      at = L::BottomClueBox(n, clue.line);
      break;
    case Side::kLeft:
      at = L::LeftClueBox(clue.line);
      break;
    case Side::kRight:
      at = L::RightClueBox(n, clue.line);
      break;
  }
  return QRect(at.x, at.y, L::kBox, L::kBox);
}

// The pen is two pixels wide and centred on its path, so the rectangle is drawn one pixel further
// in: for a box of 20 the path runs from 1 to 19 and the stroke covers 0 to 20, staying inside the
// box.
void Outline(QPainter& painter, const QRect& rect) {
  QPen pen(kHintColour);
  pen.setWidth(2);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(1, 1, -1, -1));
}

// A ruled-out height as a small digit in its own place of the cell, three
// to a row up to 9 (four to a row above), struck through.
void CrossOut(QPainter& painter, int n, const compose::explain::Fact& fact) {
  const QRect cell = CellRect(fact.column, fact.row);
  const int perRow = n <= 9 ? 3 : 4;
  const int width = n <= 9 ? 7 : 6;
  // Slots count from 0, row by row. On a board of 9, height 5 is slot 4: column 1, row 1, so its
  // box starts 9 pixels right of and below the cell's corner. On a board of 12, height 12 is slot
  // 11: column 3, row 2, offset 20 and 16.
  const int slot = fact.height - 1;
  const QRect box(cell.left() + 2 + (slot % perRow) * width, cell.top() + 2 + (slot / perRow) * 7,
                  width, 7);
  // The font and pen set here stay on the painter; PaintHint's save and restore undo them.
  QFont font = painter.font();
  font.setPixelSize(n <= 9 ? 9 : 7);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(200, 0, 0));
  painter.drawText(box, Qt::AlignCenter, QString::number(fact.height));
  painter.drawLine(box.left(), box.bottom(), box.right(), box.top());
}

}  // namespace

void PaintHint(QPainter& painter, const PuzzleState& puzzle, const HintState& hint) {
  if (!hint.Showing(puzzle)) return;
  painter.save();
  const HintOverlay& overlay = hint.Overlay();
  // Outlines come first and take the outer two pixels of a cell. The fill of a placed height
  // starts three pixels in, so a cell that has both keeps its outline visible.
  for (const CellAt& cell : overlay.outlinedCells)
    Outline(painter, CellRect(cell.column, cell.row));
  for (const auto& clue : overlay.outlinedClues) Outline(painter, ClueRect(puzzle.boardSize, clue));
  for (const auto& fact : overlay.places) {
    const QRect cell = CellRect(fact.column, fact.row);
    painter.fillRect(cell.adjusted(3, 3, -3, -3), kHintColour);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(cell, Qt::AlignCenter, QString::number(fact.height));
  }
  for (const auto& fact : overlay.excludes) CrossOut(painter, puzzle.boardSize, fact);
  // Comes before the status note, so that the note is drawn with the caller's painter state and
  // not with the hint's font and pen.
  painter.restore();
  if (!hint.Text().isEmpty() && puzzle.status == STATUS_NONE)
    DrawStatusNote(painter, puzzle, hint.Text());
}

}  // namespace zig
