// SPDX-License-Identifier: MIT
#include "ui/paint_board.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPen>
#include <algorithm>

#include "core/font_families.h"
#include "core/mode_buttons.h"
#include "core/screen_layout.h"
#include "core/status_messages.h"

namespace zig {

namespace L = layout;

namespace {

// The window's outer size includes a window manager's frame: room for its
// left and right sides.
constexpr int kWindowFrame = 8;

QColor Teal() {
  return QColor::fromRgb(L::kTeal);
}

// What one paint draws with: the painter and the sheet it copies from.
class Canvas {
 public:
  Canvas(QPainter& painter, const QImage& sheet) : painter_(painter), sheet_(sheet) {}

  // A rectangle drawn with the 2-pixel teal pen centred on its outline and
  // the teal brush covers one pixel beyond its left and top edges and reaches
  // its right and bottom edges.
  void Panel(const Rect& rect) {
    painter_.fillRect(QRect(QPoint(rect.left - 1, rect.top - 1), QPoint(rect.right, rect.bottom)),
                      Teal());
  }

  void Copy(L::Point to, L::Point from, L::Size size) {
    const QRect target(to.x, to.y, size.width, size.height);
    if (sheet_.isNull()) {
      painter_.fillRect(target, Teal());
      return;
    }
    painter_.drawImage(target.topLeft(), sheet_, QRect(from.x, from.y, size.width, size.height));
  }

  // Bitwise AND of a sheet region with what is already drawn. Where the
  // device has no raster operations the white of the region is left out
  // instead, which gives the same picture on the blank box marks go onto.
  void AndCopy(L::Point to, L::Point from, L::Size size) {
    AndCopySprite(painter_, sheet_, to, from, size);
  }

  QPainter& painter() { return painter_; }

 private:
  QPainter& painter_;
  const QImage& sheet_;
};

// Digits outside the sheet show as the blank box.
int SheetDigit(int k) {
  return (k >= 0 && k <= L::kSheetMaxDigit) ? k : 0;
}

void DrawClue(Canvas& canvas, int clue, L::Point box, L::Point arrow, L::Point arrowCell) {
  canvas.Copy(box, L::SheetClueDigit(SheetDigit(clue)), {L::kBox, L::kBox});
  canvas.Copy(arrow, clue > 0 ? arrowCell : L::kSheetArrowPlain, {L::kArrow, L::kArrow});
}

QFont StatusFont() {
  QFont font(QString::fromUtf8(kGothicFontFamily));
  font.setPixelSize(L::kStatusPixelSize);
  return font;
}

void DrawStatusLine(QPainter& painter, int status) {
  const DisplayLanguage language = ShownLanguage();
  if (language != DisplayLanguage::Japanese && status != STATUS_NONE) {
    // The Japanese blanks clear the line as wide as its longest message; the
    // shorter translations clear the same width first.
    DrawStatusText(painter, L::kStatusTextPos, QString::fromUtf8(StatusLineText(STATUS_NONE)));
  }
  const QString text = QString::fromUtf8(StatusLineText(status, language));
  if (!text.isEmpty()) DrawStatusText(painter, L::kStatusTextPos, text);
}

void DrawOtherSolutionMark(QPainter& painter, int n, const OtherSolutionMark& mark) {
  if (mark.column < 0 || mark.column >= n || mark.row < 0 || mark.row >= n) return;
  DrawStatusText(painter, L::kOtherSolutionHeightPos, QString::number(mark.height));
  if (mark.firstHeight > 0) {
    DrawStatusText(painter, L::kOtherSolutionFirstHeightPos,
                   QString::fromUtf8("／") + QString::number(mark.firstHeight));
  }
  const Rect circle = L::OtherSolutionCircle(mark.column, mark.row);
  QPen pen(QColor(255, 0, 0));
  pen.setWidth(2);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The rectangle's right and bottom edges lie outside it, as for every
  // rectangle of the layout.
  painter.drawEllipse(
      QRect(QPoint(circle.left, circle.top), QPoint(circle.right - 1, circle.bottom - 1)));
}

}  // namespace

void AndCopySprite(QPainter& painter, const QImage& sheet, L::Point to, L::Point from,
                   L::Size size) {
  if (sheet.isNull()) return;
  const QRect source(from.x, from.y, size.width, size.height);
  if (painter.paintEngine() != nullptr &&
      painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    const auto previous = painter.compositionMode();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(QPoint(to.x, to.y), sheet, source);
    painter.setCompositionMode(previous);
    return;
  }
  QImage region = sheet.copy(source).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < region.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(region.scanLine(y));
    for (int x = 0; x < region.width(); ++x) {
      if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
    }
  }
  painter.drawImage(QPoint(to.x, to.y), region);
}

void DrawStatusText(QPainter& painter, L::Point at, const QString& text) {
  const QFont font = StatusFont();
  const QFontMetrics metrics(font);
  const QPoint topLeft(at.x, at.y);
  painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())),
                   Teal());
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(L::kStatusText));
  painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void DrawStatusNote(QPainter& painter, const PuzzleState& puzzle, const QString& note) {
  // The blanks of STATUS_NONE are all the line shows then; the note goes
  // over them, from the start of the line.
  if (note.isEmpty() || puzzle.status != STATUS_NONE) return;
  painter.save();
  // A note wider than the smallest window's line (a hint naming many cells)
  // ends in an ellipsis at its edge instead of being cut mid-letter; the
  // board shows what it says, and the screen reader gets it whole.
  const int room = L::WindowSize(puzzle.boardSize).width - kWindowFrame - L::kStatusTextPos.x;
  const QString shown = QFontMetrics(StatusFont()).elidedText(note, Qt::ElideRight, room);
  DrawStatusText(painter, L::kStatusTextPos, shown);
  painter.restore();
}

QImage LoadSpriteSheet(const QString& path) {
  const QImage loaded(path);
  if (loaded.width() != L::kSheetSize.width || loaded.height() != L::kSheetSize.height) {
    return QImage();
  }
  return loaded.convertToFormat(QImage::Format_RGB32);
}

const QImage& SpriteSheet() {
  static const QImage japanese = LoadSpriteSheet(QStringLiteral(":/zigguret/sprites.bmp"));
  static const QImage english = LoadSpriteSheet(QStringLiteral(":/zigguret/sprites_en.bmp"));
  return ShownLanguage() == DisplayLanguage::English ? english : japanese;
}

void PaintBoard(QPainter& painter, const PuzzleState& puzzle, PaintWork work,
                const std::optional<OtherSolutionMark>& mark) {
  PaintBoard(painter, puzzle, work, SpriteSheet(), mark);
}

void PaintBoard(QPainter& painter, const PuzzleState& puzzle, PaintWork work, const QImage& sheet,
                const std::optional<OtherSolutionMark>& mark) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  Canvas canvas(painter, sheet);

  if (work.fillBackground) canvas.Panel(L::kBackground);

  // Only a damaged state can hold another size; the layout is defined for
  // 4..12, and the arrays have no room beyond 12.
  const int n = std::clamp<int>(puzzle.boardSize, kMinBoard, kMaxBoard);
  for (int i = 0; i < L::kPanelCount; ++i) canvas.Panel(L::Panel(n, i));

  canvas.Copy(L::kTitlePos, L::kSheetTitle, L::kTitleSize);
  DrawStatusLine(painter, puzzle.status);

  for (int c = 0; c < n; ++c) {
    DrawClue(canvas, puzzle.topLines[c].clue, L::TopClueBox(c), L::TopArrow(c), L::kSheetArrowDown);
    DrawClue(canvas, puzzle.bottomLines[c].clue, L::BottomClueBox(n, c), L::BottomArrow(n, c),
             L::kSheetArrowUp);
  }
  for (int r = 0; r < n; ++r) {
    DrawClue(canvas, puzzle.leftLines[r].clue, L::LeftClueBox(r), L::LeftArrow(r),
             L::kSheetArrowRight);
    DrawClue(canvas, puzzle.rightLines[r].clue, L::RightClueBox(n, r), L::RightArrow(n, r),
             L::kSheetArrowLeft);
  }

  const bool showCandidates = puzzle.mode == MODE_AUTO_SOLVED;
  const int lastMark = std::min(n, L::kMaxCandidateMark);
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const CellRecord& cell = puzzle.cells[c][r];
      canvas.Copy(L::Cell(c, r), L::SheetTowerDigit(SheetDigit(cell.value)), {L::kBox, L::kBox});
      if (!showCandidates || cell.value != 0) continue;
      for (int k = 1; k <= lastMark; ++k) {
        if (cell.excluded(k) == 0) {
          canvas.AndCopy(L::Cell(c, r), L::SheetCandidateMark(k), {L::kBox, L::kBox});
        }
      }
    }
  }

  canvas.Copy(L::NumberBar(n),
              puzzle.mode == MODE_CREATE ? L::SheetClueDigit(1) : L::SheetTowerDigit(1),
              L::NumberBarSize(n));
  const int selected = puzzle.selectedNumber;
  if (selected >= 1 && selected <= L::kSheetMaxDigit) {
    canvas.Copy(L::NumberBox(n, selected), L::SheetHighlight(selected), L::kHighlightSize);
  }

  const ModeButtons buttons = ButtonsForMode(puzzle.mode);
  if (buttons.lower != ButtonAction::kNone) {
    canvas.Copy(L::LowerButton(n), {L::kSheetButtonX, L::SheetButtonY(buttons.lower)},
                L::kButtonSize);
  }
  if (buttons.upper != ButtonAction::kNone) {
    canvas.Copy(L::UpperButton(n), {L::kSheetButtonX, L::SheetButtonY(buttons.upper)},
                L::kButtonSize);
  }
  canvas.Copy(L::ModeLabel(n),
              puzzle.mode == MODE_CREATE ? L::kSheetCreateLabel : L::kSheetAnswerLabel,
              L::kModeLabelSize);

  if (puzzle.status == STATUS_OTHER_SOLUTION && mark) DrawOtherSolutionMark(painter, n, *mark);
  painter.restore();
}

}  // namespace zig
