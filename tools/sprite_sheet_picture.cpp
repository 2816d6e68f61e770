// SPDX-License-Identifier: MIT
// The sprite sheet: digit boxes, arrow cells, buttons, mode labels, candidate
// marks and the title banner, at the sheet positions the paint procedure
// copies from.

#include <QFont>
#include <QString>
#include <cmath>

#include "core/display_language.h"
#include "core/font_families.h"
#include "core/program_title.h"
#include "core/screen_layout.h"
#include "tools/picture_kit.h"
#include "tools/pictures.h"

namespace zig::pictures {

namespace L = layout;

namespace {

QFont DigitFont(int pixelSize, int stretch) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(pixelSize);
  font.setStretch(stretch);
  return font;
}

QFont GothicFont(int pixelSize, bool proportional = false) {
  QFont font(QString::fromUtf8(proportional ? kProportionalGothicFontFamily : kGothicFontFamily));
  font.setPixelSize(pixelSize);
  return font;
}

constexpr int kTextThreshold = 112;

// The pixel size at which the figure "8" is exactly `height` pixels of ink.
int DigitPixelSizeFor(int height, int stretch) {
  for (int size = 8; size < 60; ++size) {
    if (Mask::FromText(DigitFont(size, stretch), QStringLiteral("8"), kTextThreshold, nullptr)
            .height() >= height) {
      return size;
    }
  }
  return 24;
}

struct Figure {
  Mask mask;
  int baseline = 0;  // row of the baseline inside the mask
};

Figure DigitFigure(int k, int pixelSize, int stretch) {
  Figure figure;
  figure.mask = Mask::FromText(DigitFont(pixelSize, stretch), QString::number(k), kTextThreshold,
                               &figure.baseline);
  return figure;
}

// One digit box: frame lines are drawn separately, this fills the 23 x 23
// interior at (x, y) of the frame's top left corner.
void DrawDigitBox(QImage& sheet, int x, int y, int k, int ink, int ground) {
  Fill(sheet, x + 1, y + 1, 23, 23, ground);
  if (k == 0) return;
  // Single figures stand on offsets 4..20; pairs are smaller and narrower so
  // that two figures fit the box.
  const bool pair = k >= 10;
  const int height = pair ? 14 : 17;
  const int stretch = pair ? 78 : 100;
  const int size = DigitPixelSizeFor(height, stretch);
  const Figure reference = DigitFigure(8, size, stretch);
  const Figure figure = DigitFigure(k, size, stretch);
  const int top = pair ? 6 : 4;
  // Align on the baseline shared by all figures of the column.
  const int baselineRow = y + top + reference.baseline;
  const int width = figure.mask.width() + 1;  // with the shadow
  const int left = x + 1 + (23 - width + 1) / 2;
  const int figureTop = baselineRow - figure.baseline;
  Stamp(sheet, figure.mask, left + 1, figureTop + 1, kGrey);
  Stamp(sheet, figure.mask, left, figureTop, ink);
}

// A block arrow pointing right, 20 x 20: a shaft of 10 x 10 and a head whose
// slanted edges run at 45 degrees to a two-pixel tip.
Mask RightArrowShape() {
  Mask mask(20, 20);
  for (int x = 0; x < 10; ++x) {
    for (int y = 5; y < 15; ++y) mask.set(x, y);
  }
  for (int x = 10; x < 20; ++x) {
    for (int y = x - 10; y <= 19 - (x - 10); ++y) mask.set(x, y);
  }
  return mask;
}

Mask Turned(const Mask& right, int direction) {
  // 0 right, 1 left, 2 up, 3 down
  const int w = right.width();
  const int h = right.height();
  Mask out = (direction < 2) ? Mask(w, h) : Mask(h, w);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!right.at(x, y)) continue;
      switch (direction) {
        case 0:
          out.set(x, y);
          break;
        case 1:
          out.set(w - 1 - x, y);
          break;
        case 2:
          out.set(y, w - 1 - x);
          break;
        default:
          out.set(y, x);
          break;
      }
    }
  }
  return out;
}

void DrawArrowCell(QImage& sheet, L::Point interior, int direction) {
  Fill(sheet, interior.x, interior.y, 23, 23, kTeal);
  if (direction < 0) return;
  const Mask shape = Turned(RightArrowShape(), direction);
  // Lit from the upper left: a grey copy one pixel down and right.
  const int x = interior.x + 1;
  const int y = interior.y + 1;
  Stamp(sheet, shape, x + 1, y + 1, kGrey);
  Stamp(sheet, shape, x, y, kWhite);
}

// A rounded pill lit along its upper left rim and shaded along its lower
// right rim, on teal.
void DrawPill(QImage& sheet, int x0, int y0, int body, int shade) {
  Fill(sheet, x0, y0, L::kButtonSize.width, L::kButtonSize.height, kTeal);
  // The pill in continuous coordinates inside the 101 x 35 cell.
  const double left = 1.0, right = 100.0, top = 2.0, bottom = 33.0;
  const double radius = (bottom - top) / 2.0;
  const double cy = (top + bottom) / 2.0;
  const double segmentLeft = left + radius, segmentRight = right - radius;
  constexpr double kRim = 2.0;
  for (int py = 0; py < L::kButtonSize.height; ++py) {
    for (int px = 0; px < L::kButtonSize.width; ++px) {
      const double cx = px + 0.5, cyp = py + 0.5;
      const double nearestX = std::clamp(cx, segmentLeft, segmentRight);
      const double dx = cx - nearestX, dy = cyp - cy;
      const double distance = std::hypot(dx, dy);
      if (distance > radius) continue;
      int colour = body;
      if (radius - distance < kRim && distance > 0.0) {
        // How much the outward normal faces the light from the upper left.
        const double facing = (-dx - dy) / (distance * std::sqrt(2.0));
        if (facing > 0.25) {
          colour = kWhite;
        } else if (facing < -0.25) {
          colour = shade;
        }
      }
      sheet.setPixel(x0 + px, y0 + py, PaletteRgb(colour));
    }
  }
}

struct TextRun {
  QString text;
  int pixelSize;
  bool bold = false;
};

// Texts set from runs of different sizes on one baseline, centred at (cx, cy).
void DrawRuns(QImage& sheet, const std::vector<TextRun>& runs, double cx, double cy, int colour,
              int gap = 0) {
  struct Piece {
    Mask mask;
    int baseline;
    int advanceLeft;
  };
  std::vector<Piece> pieces;
  int width = 0, above = 0, below = 0;
  for (const auto& run : runs) {
    for (const QChar ch : run.text) {
      Piece piece;
      piece.mask =
          Mask::FromText(GothicFont(run.pixelSize), QString(ch), kTextThreshold, &piece.baseline);
      if (run.bold) piece.mask = piece.mask.Emboldened();
      piece.advanceLeft = width;
      width += piece.mask.width() + gap;
      above = std::max(above, piece.baseline);
      below = std::max(below, piece.mask.height() - piece.baseline);
      pieces.push_back(piece);
    }
  }
  width -= gap;
  const int left = static_cast<int>(std::lround(cx - width / 2.0));
  const int baseline = static_cast<int>(std::lround(cy - (above + below) / 2.0)) + above;
  for (const auto& piece : pieces) {
    Stamp(sheet, piece.mask, left + piece.advanceLeft, baseline - piece.baseline, colour);
  }
}

// A Latin text set whole in the proportional gothic, so that its spaces and
// letter widths stay, centred at (cx, cy) as DrawRuns centres.
void DrawLatinText(QImage& sheet, const QString& text, int pixelSize, double cx, double cy,
                   int colour) {
  int baseline = 0;
  Mask mask = Mask::FromText(GothicFont(pixelSize, true), text, kTextThreshold, &baseline);
  mask = mask.Emboldened();
  const int left = static_cast<int>(std::lround(cx - mask.width() / 2.0));
  const int top = static_cast<int>(std::lround(cy - mask.height() / 2.0));
  Stamp(sheet, mask, left, top, colour);
}

struct ButtonLook {
  int y;
  std::vector<TextRun> text;
  int body;
  int ink;
  int shade;
};

struct LatinButtonLook {
  int y;
  const char* text;
  int body;
  int ink;
  int shade;
};

void DrawLatinButtons(QImage& sheet) {
  const int x = L::kSheetButtonX;
  const LatinButtonLook looks[] = {
      {L::kButtonToAnswer, "Solve mode", kBlue, kWhite, kNavy},
      {L::kButtonToCreate, "Edit mode", kBlue, kWhite, kNavy},
      {L::kButtonRestart, "Restart", kLime, kRed, kGreen},
      {L::kButtonClearAll, "Clear all", kRed, kWhite, kMaroon},
      {L::kButtonUndo, "Undo", kLime, kBlack, kGreen},
      {L::kButtonAutoSolve, "Auto solve", kYellow, kBlue, kOlive},
  };
  for (const auto& look : looks) {
    DrawPill(sheet, x, look.y, look.body, look.shade);
    DrawLatinText(sheet, QString::fromLatin1(look.text), 14, x + 50.0, look.y + 17.0, look.ink);
  }
}

void DrawButtons(QImage& sheet) {
  const int x = L::kSheetButtonX;
  const std::vector<ButtonLook> looks = {
      {L::kButtonToAnswer, {{"解答", 15, true}, {"モードへ", 12, true}}, kBlue, kWhite, kNavy},
      {L::kButtonToCreate, {{"作成", 15, true}, {"モードへ", 12, true}}, kBlue, kWhite, kNavy},
      {L::kButtonRestart, {{"最初に戻る", 15, true}}, kLime, kRed, kGreen},
      {L::kButtonClearAll, {{"全クリア", 15, true}}, kRed, kWhite, kMaroon},
      {L::kButtonUndo, {{"1つ戻る", 15, true}}, kLime, kBlack, kGreen},
      {L::kButtonAutoSolve, {{"自動解答", 15, true}}, kYellow, kBlue, kOlive},
  };
  for (const auto& look : looks) {
    DrawPill(sheet, x, look.y, look.body, look.shade);
    DrawRuns(sheet, look.text, x + 50.0, look.y + 17.5, look.ink, 1);
  }
}

void DrawQuestionMark(QImage& sheet, int x, int y) {
  const Mask mark = Mask::FromRows({
      "..#####..",
      ".##...##.",
      "##.....##",
      "##.....##",
      "......##.",
      ".....##..",
      "....##...",
      "...##....",
      "...##....",
      "...##....",
      ".........",
      "...##....",
      "...##....",
  });
  Stamp(sheet, mark, x + 1, y + 1, kOlive);
  Stamp(sheet, mark, x, y, kYellow);
}

void DrawPencil(QImage& sheet, int x, int y) {
  // A pencil lying on the diagonal of a 16 x 16 square, point at the lower
  // left: maroon lead, yellow sharpened wood, red body shaded maroon on its
  // lower right side, yellow band and maroon end.
  for (int py = 0; py < 16; ++py) {
    for (int px = 0; px < 16; ++px) {
      const int along = px - py + 15;   // 0 at the point, 30 at the end
      const int across = px + py - 15;  // 0 on the axis, > 0 lower right
      if (std::abs(across) > 2 || along > 29) continue;
      int colour;
      if (along < 3) {
        if (across != 0) continue;
        colour = kMaroon;
      } else if (along < 9) {
        if (std::abs(across) > (along - 3) / 2 + 1) continue;
        colour = along < 5 ? kMaroon : kYellow;
      } else if (along < 24) {
        colour = across > 0 ? kMaroon : kRed;
      } else if (along < 26) {
        colour = kYellow;
      } else {
        colour = across > 0 ? kMaroon : kRed;
      }
      sheet.setPixel(x + px, y + py, PaletteRgb(colour));
    }
  }
}

void DrawModeLabel(QImage& sheet, L::Point at, bool create, DisplayLanguage language) {
  Fill(sheet, at.x, at.y, L::kModeLabelSize.width, L::kModeLabelSize.height, kTeal);
  if (create) {
    DrawQuestionMark(sheet, at.x + 4, at.y + 4);
  } else {
    DrawPencil(sheet, at.x + 2, at.y + 3);
  }
  if (language == DisplayLanguage::English) {
    const QString text = create ? QStringLiteral("Editing") : QStringLiteral("Solving");
    DrawLatinText(sheet, text, 15, at.x + 59.0, at.y + 11.0, kWhite);
    return;
  }
  const QString text = create ? QStringLiteral("作成モード") : QStringLiteral("解答モード");
  DrawRuns(sheet, {{text, 15, true}}, at.x + 59.0, at.y + 11.0, kWhite, 1);
}

void DrawCandidateMark(QImage& sheet, int k) {
  const L::Point box = L::SheetCandidateMark(k);
  Fill(sheet, box.x + 1, box.y + 1, 23, 23, kWhite);
  const L::Point offset = L::CandidateFigureOffset(k);
  Stamp(sheet, SmallDigit(k), box.x + offset.x, box.y + offset.y, kRed);
}

void DrawTitle(QImage& sheet, DisplayLanguage language) {
  Fill(sheet, L::kSheetTitle.x, L::kSheetTitle.y, 201, 25, kTeal);
  if (language == DisplayLanguage::English) {
    DrawLatinText(sheet, QStringLiteral("Zigguret Puzzle"), 20, L::kSheetTitle.x + 100.0,
                  L::kSheetTitle.y + 11.5, kWhite);
    return;
  }
  DrawRuns(sheet, {{QString::fromUtf8(kAppTitle), 20, true}}, L::kSheetTitle.x + 100.0,
           L::kSheetTitle.y + 11.5, kWhite, 1);
}

}  // namespace

QImage DrawSpriteSheet(DisplayLanguage language) {
  QImage sheet(L::kSheetSize.width, L::kSheetSize.height, QImage::Format_RGB32);
  sheet.fill(PaletteRgb(kWhite));

  // Digit boxes: clue (navy), tower (dark green), highlight (red on cyan).
  for (int k = 0; k <= L::kSheetMaxDigit; ++k) {
    DrawDigitBox(sheet, L::SheetClueDigit(k).x, L::SheetClueDigit(k).y, k, kNavy, kWhite);
    DrawDigitBox(sheet, L::SheetTowerDigit(k).x, L::SheetTowerDigit(k).y, k, kGreen, kWhite);
    DrawDigitBox(sheet, L::SheetHighlight(k).x, L::SheetHighlight(k).y, k, kRed,
                 k == 0 ? kWhite : kCyan);
  }
  for (int x = 0; x <= 72; x += 24) VLine(sheet, x, 0, 312, kBlack);
  for (int y = 0; y <= 312; y += 24) HLine(sheet, 0, 72, y, kBlack);

  // Arrow cells.
  DrawArrowCell(sheet, L::kSheetArrowPlain, -1);
  DrawArrowCell(sheet, L::kSheetArrowRight, 0);
  DrawArrowCell(sheet, L::kSheetArrowLeft, 1);
  DrawArrowCell(sheet, L::kSheetArrowUp, 2);
  DrawArrowCell(sheet, L::kSheetArrowDown, 3);
  VLine(sheet, 72, 0, 120, kBlack);
  VLine(sheet, 96, 0, 120, kBlack);
  for (int y = 0; y <= 120; y += 24) HLine(sheet, 72, 96, y, kBlack);

  // Buttons and mode labels.
  if (language == DisplayLanguage::English) {
    DrawLatinButtons(sheet);
  } else {
    DrawButtons(sheet);
  }
  DrawModeLabel(sheet, L::kSheetCreateLabel, true, language);
  DrawModeLabel(sheet, L::kSheetAnswerLabel, false, language);
  VLine(sheet, 101, 0, 256, kBlack);
  for (int y : {210, 233, 256}) HLine(sheet, 101, 203, y, kBlack);

  // Candidate marks.
  for (int k = 1; k <= L::kMaxCandidateMark; ++k) DrawCandidateMark(sheet, k);
  VLine(sheet, 203, 0, 216, kBlack);
  VLine(sheet, 227, 0, 216, kBlack);
  for (int y = 0; y <= 216; y += 24) HLine(sheet, 203, 227, y, kBlack);

  DrawTitle(sheet, language);
  return sheet;
}

}  // namespace zig::pictures
