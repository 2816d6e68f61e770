// SPDX-License-Identifier: MIT
#include "ui/player_overlay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>

#include "core/font_families.h"
#include "core/player_rules.h"
#include "core/screen_layout.h"
#include "ui/compact_notes.h"
#include "ui/paint_board.h"

namespace zig {
namespace {

namespace L = layout;

// RedDigit writes this straight into RGB32 pixels, so the top byte has to stay 0xFF.
constexpr QRgb kMistakeRed = 0xFFFF0000;
constexpr QRgb kCursorColour = 0xFF0000FF;
constexpr int kCursorPen = 2;

// A digit box of the sheet with its figure turned red: every pixel that is
// neither the white ground, the black frame nor the grey shade is figure.
QImage RedDigit(const QImage& sheet, L::Point from) {
  // copy() yields an image of its own, so recolouring leaves the shared sheet as it was. RGB32
  // gives the four-byte pixels the QRgb cast below relies on.
  QImage box = sheet.copy(from.x, from.y, L::kBox, L::kBox).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < box.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(box.scanLine(y));
    for (int x = 0; x < box.width(); ++x) {
      // The top byte is masked off so that only the colour is compared.
      const QRgb rgb = line[x] & 0xFFFFFF;
      if (rgb != 0xFFFFFF && rgb != 0x000000 && rgb != 0x808080) line[x] = kMistakeRed;
    }
  }
  return box;
}

void DrawRedDigit(QPainter& painter, const QImage& sheet, L::Point to, L::Point from) {
  if (sheet.isNull()) return;
  painter.drawImage(QPoint(to.x, to.y), RedDigit(sheet, from));
}

// Has to map as PaintBoard's own SheetDigit does, or the red box would show another figure than
// the one it covers.
int SheetDigit(int k) {
  return (k >= 0 && k <= L::kSheetMaxDigit) ? k : 0;
}

// The heights the paint's candidate marks show in an empty cell after an
// auto-solve.
std::uint16_t ShownCandidates(const PuzzleState& puzzle, int c, int r, int n) {
  if (puzzle.mode != MODE_AUTO_SOLVED) return 0;
  // Bit k - 1 stands for height k, as in the notes' word: heights 2 and 5 left open give 0x02 |
  // 0x10 = 0x12.
  std::uint16_t word = 0;
  // Bound and test mirror PaintBoard's candidate loop. If they drift apart, the compact figures no
  // longer match the marks they replace.
  for (int k = 1; k <= std::min(n, L::kMaxCandidateMark); ++k) {
    if (puzzle.cells[c][r].excluded(k) == 0)
      word = static_cast<std::uint16_t>(word | 1u << (k - 1));
  }
  return word;
}

void DrawNotes(QPainter& painter, const QImage& sheet, const PuzzleState& puzzle,
               const PencilNotes& notes, int n) {
  if (!IsAnswerMode(puzzle.mode)) return;
  const bool compact = n >= kFirstCompactNotesBoard;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (puzzle.cells[c][r].value != 0) continue;
      const std::uint16_t word = NotesOf(puzzle, notes, c, r);
      // A cell without notes stays as PaintBoard left it, so on a large board its candidates keep
      // the sheet's bigger marks.
      if (word == 0) continue;
      if (compact) {
        // The candidates the paint put there join the notes in the smaller
        // figures, as the marks of both join on a smaller board.
        const std::uint16_t shown = ShownCandidates(puzzle, c, r, n);
        // The blank box wipes the big candidate marks first, since DrawCompactNotes draws over
        // what is there and both sizes would overlap.
        if (shown != 0 && !sheet.isNull()) {
          painter.drawImage(
              QPoint(L::Cell(c, r).x, L::Cell(c, r).y), sheet,
              QRect(L::SheetTowerDigit(0).x, L::SheetTowerDigit(0).y, L::kBox, L::kBox));
        }
        // A height in both words is drawn once: notes 0x201 (1 and 10) with candidates 0x006 (2
        // and 3) give 0x207, shown as 1, 2, 3 and 10.
        DrawCompactNotes(painter, L::Cell(c, r), static_cast<std::uint16_t>(word | shown));
        continue;
      }
      // No wipe is needed here: ANDing a mark onto the same mark changes nothing, so a note on a
      // height already shown as a candidate looks the same.
      for (int k = 1; k <= L::kMaxCandidateMark; ++k) {
        if ((word >> (k - 1)) & 1) {
          AndCopySprite(painter, sheet, L::Cell(c, r), L::SheetCandidateMark(k),
                        {L::kBox, L::kBox});
        }
      }
    }
  }
}

void DrawMistakes(QPainter& painter, const QImage& sheet, const PuzzleState& puzzle,
                  const FieldMistakes& found, int n) {
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (found.cells[c][r]) {
        DrawRedDigit(painter, sheet, L::Cell(c, r),
                     L::SheetTowerDigit(SheetDigit(puzzle.cells[c][r].value)));
      }
    }
  }
  // i is a column for the top and bottom clues and a row for the left and right ones.
  for (int i = 0; i < n; ++i) {
    if (found.top[i]) {
      DrawRedDigit(painter, sheet, L::TopClueBox(i),
                   L::SheetClueDigit(SheetDigit(puzzle.topLines[i].clue)));
    }
    if (found.bottom[i]) {
      DrawRedDigit(painter, sheet, L::BottomClueBox(n, i),
                   L::SheetClueDigit(SheetDigit(puzzle.bottomLines[i].clue)));
    }
    if (found.left[i]) {
      DrawRedDigit(painter, sheet, L::LeftClueBox(i),
                   L::SheetClueDigit(SheetDigit(puzzle.leftLines[i].clue)));
    }
    if (found.right[i]) {
      DrawRedDigit(painter, sheet, L::RightClueBox(n, i),
                   L::SheetClueDigit(SheetDigit(puzzle.rightLines[i].clue)));
    }
  }
}

// The frame lies inside the box, over its grid lines, so repainting the box
// takes it away again.
void DrawCursor(QPainter& painter, const Rect& box) {
  const QColor colour = QColor::fromRgba(kCursorColour);
  // Right and bottom edges lie outside the box, so no 1 is added: left 10 and right 35 give width
  // 25, and the right bar fills x = 33 and 34.
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  painter.fillRect(QRect(box.left, box.top, width, kCursorPen), colour);
  painter.fillRect(QRect(box.left, box.bottom - kCursorPen, width, kCursorPen), colour);
  painter.fillRect(QRect(box.left, box.top, kCursorPen, height), colour);
  painter.fillRect(QRect(box.right - kCursorPen, box.top, kCursorPen, height), colour);
}

}  // namespace

// The trailing full-width spaces matter: DrawStatusText fills teal only as wide as its text, so
// they clear the rest of a longer message. The Japanese text is 21 characters, as wide a run as
// the blank in StatusLineRect.
QString SolvedMessage() {
  return QCoreApplication::translate("Player", "正解です！　おめでとうございます　　　　　");
}

// Measures with the family and pixel size DrawStatusText uses; a change to one font must be made
// in both, or the rectangle no longer fits the text.
Rect StatusLineRect() {
  QFont font(QString::fromUtf8(kGothicFontFamily));
  font.setPixelSize(L::kStatusPixelSize);
  const QFontMetrics metrics(font);
  const QString blank(21, QChar(0x3000));
  // A translated message may be wider than the 21 blanks, so the larger width counts.
  const int width =
      std::max(metrics.horizontalAdvance(blank), metrics.horizontalAdvance(SolvedMessage()));
  return {L::kStatusTextPos.x, L::kStatusTextPos.y, L::kStatusTextPos.x + width,
          L::kStatusTextPos.y + metrics.height()};
}

// Goes on top of a finished PaintBoard picture. The order matters: red digits are opaque whole
// boxes and would cover a cursor frame drawn before them.
void PaintPlayerOverlay(QPainter& painter, const PuzzleState& puzzle,
                        const PlayerOverlay& overlay) {
  const int n = puzzle.boardSize;
  // PaintBoard clamps a size out of range, but here nothing is drawn, as n indexes the cell and
  // clue arrays.
  if (!BoardSizeInRange(n)) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QImage& sheet = SpriteSheet();
  if (overlay.notes != nullptr) DrawNotes(painter, sheet, puzzle, *overlay.notes, n);
  if (overlay.mistakes) DrawMistakes(painter, sheet, puzzle, *overlay.mistakes, n);
  if (overlay.cursor) DrawCursor(painter, *overlay.cursor);
  // Unlike DrawStatusNote, this replaces whatever status message stands there.
  if (overlay.solvedMessage) DrawStatusText(painter, L::kStatusTextPos, SolvedMessage());
  painter.restore();
}

}  // namespace zig
