// SPDX-License-Identifier: MIT
// The compiled-in pictures: their files, their palettes and the parts of the
// sprite sheet the paint procedure copies from.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <string>

#include "core/font_families.h"
#include "core/screen_layout.h"
#include "core/status_messages.h"

namespace zig {
namespace {

namespace L = layout;

// Each value carries the opaque alpha byte 0xFF because image.pixel() on the RGB32 images that
// Load returns reports alpha as 0xFF. A constant written without that byte would never compare
// equal.
constexpr QRgb kBlack = 0xFF000000, kMaroon = 0xFF800000, kGreen = 0xFF008000, kOlive = 0xFF808000,
               kNavy = 0xFF000080, kTeal = 0xFF008080, kGrey = 0xFF808080, kRed = 0xFFFF0000,
               kLime = 0xFF00FF00, kYellow = 0xFFFFFF00, kBlue = 0xFF0000FF, kCyan = 0xFF00FFFF,
               kWhite = 0xFFFFFFFF;

const QSet<QRgb> kSixteen = {kBlack, kMaroon, kGreen, kOlive,  kNavy, 0xFF800080, kTeal, 0xFFC0C0C0,
                             kGrey,  kRed,    kLime,  kYellow, kBlue, 0xFFFF00FF, kCyan, kWhite};

// The zero defaults double as the failure result of ReadHeader, so a missing or damaged file fails
// the size checks instead of needing its own error path.
struct BmpHeader {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};

// Reads the depth from the raw bytes because Load converts every picture to 32 bits, after which
// the stored depth is gone. Thirty bytes are just enough: the last field used, the depth, takes up
// bytes 28 and 29.
BmpHeader ReadHeader(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = file.read(30);
  if (head.size() < 30 || !head.startsWith("BM")) return {};
  // Builds a little-endian number from its highest byte down. The height 352 is stored as 60 01 00
  // 00 in hex, so value goes 0, 0, 1 and then 1 * 256 + 96 = 352. The unsigned char cast matters
  // for bytes above 127, such as the 231 of the width, which a signed char would turn negative.
  auto le = [&](int at, int bytes) {
    int value = 0;
    for (int i = bytes - 1; i >= 0; --i)
      value = (value << 8) | static_cast<unsigned char>(head[at + i]);
    return value;
  };
  return {le(18, 4), le(22, 4), le(28, 2)};
}

// One common format lets the tests compare pixels directly, whatever palette or depth the file
// has. A picture that can't be read stays a null image, with a size of 0 x 0.
QImage Load(const QString& path) {
  return QImage(path).convertToFormat(QImage::Format_RGB32);
}

std::string Where(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// Both bounds are inclusive because QRect::right() and bottom() name the last pixel inside, so a
// width of 23 gives 23 columns. The rectangle must lie within the image.
int Count(const QImage& image, QRect rect, QRgb rgb) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixel(x, y) == rgb;
  }
  return count;
}

// Both end points belong to the line. The ASSERT leaves only this helper, so a broken line is
// reported once, at its first wrong pixel, and the caller goes on to the next line.
void ExpectLine(const QImage& image, QPoint from, QPoint to, const char* what) {
  for (int y = from.y(); y <= to.y(); ++y) {
    for (int x = from.x(); x <= to.x(); ++x) {
      ASSERT_EQ(image.pixel(x, y), kBlack) << what << " at " << Where(x, y);
    }
  }
}

TEST(PicturesTest, FilesAreCompiledInWithTheirSizesAndDepths) {
  struct Case {
    const char* path;
    int width;
    int height;
    bool sixteenColours;
  };
  const Case cases[] = {
      {":/zigguret/sprites.bmp", 231, 352, true},
      {":/zigguret/sprites_en.bmp", 231, 352, true},
      {":/zigguret/icon.bmp", 32, 32, true},
      {":/zigguret/rule_example.bmp", 192, 77, false},
  };
  for (const Case& c : cases) {
    const BmpHeader header = ReadHeader(QString::fromLatin1(c.path));
    EXPECT_EQ(header.width, c.width) << c.path;
    EXPECT_EQ(header.height, c.height) << c.path;
    if (c.sixteenColours) {
      // Four bits per pixel index exactly 16 palette entries.
      EXPECT_EQ(header.bitsPerPixel, 4) << c.path;
    } else {
      // Its grey ground is not one of the 16 colours.
      EXPECT_TRUE(header.bitsPerPixel == 8 || header.bitsPerPixel == 24) << c.path;
    }
    const QImage image = Load(QString::fromLatin1(c.path));
    // A null image has no rows, so without this stop the palette loop below would run zero times
    // and find nothing wrong.
    ASSERT_FALSE(image.isNull()) << c.path;
    QSet<QRgb> allowed = kSixteen;
    if (!c.sixteenColours) allowed.insert(0xFFCCCCCC);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_TRUE(allowed.contains(image.pixel(x, y))) << c.path << " at " << Where(x, y);
      }
    }
  }
}

// GoogleTest builds a new fixture object for each test, so every test decodes its own copy of the
// sheet and shares no state with the others.
class SpriteSheetTest : public ::testing::Test {
 protected:
  const QImage sheet = Load(QStringLiteral(":/zigguret/sprites.bmp"));
};

TEST_F(SpriteSheetTest, FrameLines) {
  ASSERT_EQ(sheet.size(), QSize(231, 352));
  // Cells repeat every 24 pixels: one line pixel and 23 pixels of interior, with neighbours
  // sharing the line between them. The last row line at 312 = 13 * 24 closes 13 boxes, a blank one
  // and 12 figures.
  for (int x : {0, 24, 48, 72}) ExpectLine(sheet, {x, 0}, {x, 312}, "digit column line");
  for (int y = 0; y <= 312; y += 24) ExpectLine(sheet, {0, y}, {72, y}, "digit row line");
  for (int x : {72, 96}) ExpectLine(sheet, {x, 0}, {x, 120}, "arrow column line");
  for (int y = 0; y <= 120; y += 24) ExpectLine(sheet, {72, y}, {96, y}, "arrow row line");
  ExpectLine(sheet, {101, 0}, {101, 256}, "line left of the buttons");
  // The lines at 210, 233 and 256 leave 22 rows between them, the height of one mode label.
  for (int y : {210, 233, 256}) ExpectLine(sheet, {102, y}, {202, y}, "mode label line");
  for (int x : {203, 227}) ExpectLine(sheet, {x, 0}, {x, 216}, "mark column line");
  for (int y = 0; y <= 216; y += 24) ExpectLine(sheet, {203, y}, {227, y}, "mark row line");
}

TEST_F(SpriteSheetTest, DigitBoxes) {
  struct Column {
    int x;
    QRgb ink;
    QRgb ground;
  };
  for (const Column& column :
       {Column{0, kNavy, kWhite}, Column{24, kGreen, kWhite}, Column{48, kRed, kCyan}}) {
    // The blank box is white in all three columns, even in the last one, whose figures stand on
    // cyan.
    const QRect blank(column.x + 1, 1, 23, 23);
    EXPECT_EQ(Count(sheet, blank, kWhite), 23 * 23) << "blank box of column " << column.x;
    for (int k = 1; k <= 12; ++k) {
      // Figure k lies k boxes below the blank one. For k = 12 the interior covers rows 289 to 311
      // and ends just above the line at 312.
      const QRect interior(column.x + 1, 24 * k + 1, 23, 23);
      const int ink = Count(sheet, interior, column.ink);
      const int shadow = Count(sheet, interior, kGrey);
      const int ground = Count(sheet, interior, column.ground);
      EXPECT_GT(ink, 25) << "column " << column.x << " figure " << k;
      EXPECT_GT(shadow, 5) << "column " << column.x << " figure " << k;
      // The three counts adding up to the full 529 pixels shows that no fourth colour occurs in
      // the box.
      EXPECT_EQ(ink + shadow + ground, 23 * 23) << "column " << column.x << " figure " << k;
      // The box's corners are ground: the figure stays clear of the frame.
      EXPECT_EQ(sheet.pixel(interior.topLeft()), column.ground);
      EXPECT_EQ(sheet.pixel(interior.bottomRight()), column.ground);
    }
  }
}

// White pixels of an arrow cell in a row or column of its interior.
int WhiteAcross(const QImage& sheet, L::Point cell, bool vertical, int at) {
  int count = 0;
  // For a vertical arrow, at picks a row and i walks across it; for a horizontal one, at picks a
  // column and i walks down it. Either way the result is the arrow's width at that distance along
  // its direction.
  for (int i = 0; i < L::kArrow; ++i) {
    const QPoint p = vertical ? QPoint(cell.x + i, cell.y + at) : QPoint(cell.x + at, cell.y + i);
    count += sheet.pixel(p) == kWhite;
  }
  return count;
}

TEST_F(SpriteSheetTest, ArrowCellsPointTheirWay) {
  EXPECT_EQ(Count(sheet, QRect(73, 1, 23, 23), kTeal), 23 * 23) << "plain cell";
  struct Case {
    const char* name;
    L::Point cell;
    bool vertical;
    bool towardsHigh;  // points to larger x or y
  };
  const Case cases[] = {
      {"right", L::kSheetArrowRight, false, true},
      {"left", L::kSheetArrowLeft, false, false},
      {"up", L::kSheetArrowUp, true, false},
      {"down", L::kSheetArrowDown, true, true},
  };
  for (const Case& c : cases) {
    // The cell constants are taken as the corner of the interior, so no line pixel is added here,
    // unlike in the digit boxes.
    const QRect interior(c.cell.x, c.cell.y, 23, 23);
    const int white = Count(sheet, interior, kWhite);
    EXPECT_GT(white, 150) << c.name;
    EXPECT_GT(Count(sheet, interior, kGrey), 10) << c.name;
    EXPECT_EQ(white + Count(sheet, interior, kGrey) + Count(sheet, interior, kTeal), 23 * 23);
    // Along the arrow, the tip end is narrower than the tail end.
    int first = -1, last = -1;
    // Finds the first and last slices holding white, skipping the empty margin at either end of
    // the cell.
    for (int i = 0; i < L::kArrow; ++i) {
      if (WhiteAcross(sheet, c.cell, c.vertical, i) == 0) continue;
      if (first < 0) first = i;
      last = i;
    }
    // Must come before the two width measurements, which would otherwise read at offset -1 when no
    // white was found.
    ASSERT_GE(first, 0) << c.name;
    const int low = WhiteAcross(sheet, c.cell, c.vertical, first);
    const int high = WhiteAcross(sheet, c.cell, c.vertical, last);
    // If the first slice of the right arrow were 11 pixels wide and the last 1, high < low would
    // be true, matching towardsHigh. The left arrow has its tip in the first slice, so the
    // comparison must be false.
    EXPECT_EQ(high < low, c.towardsHigh) << c.name << ": ends " << low << " and " << high;
    EXPECT_GE(last - first + 1, 18) << c.name << " is about 21 pixels long";
  }
}

TEST_F(SpriteSheetTest, ButtonsAndModeLabels) {
  struct Case {
    int y;
    int height;
    std::vector<QRgb> colours;  // each must show
  };
  const Case cases[] = {
      {L::kButtonToAnswer, 35, {kBlue, kWhite, kNavy}},
      {L::kButtonToCreate, 35, {kBlue, kWhite, kNavy}},
      {L::kButtonRestart, 35, {kLime, kRed, kGreen, kWhite}},
      {L::kButtonClearAll, 35, {kRed, kWhite, kMaroon}},
      {L::kButtonUndo, 35, {kLime, kBlack, kGreen, kWhite}},
      {L::kButtonAutoSolve, 35, {kYellow, kBlue, kOlive, kWhite}},
      {L::kSheetCreateLabel.y, 22, {kYellow, kWhite}},
      {L::kSheetAnswerLabel.y, 22, {kRed, kMaroon, kYellow, kWhite}},
  };
  for (const Case& c : cases) {
    const QRect area(L::kSheetButtonX, c.y, 101, c.height);
    // On teal: the corners are ground.
    for (QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
      EXPECT_EQ(sheet.pixel(corner), kTeal) << "image at y " << c.y;
    }
    for (QRgb colour : c.colours) {
      EXPECT_GT(Count(sheet, area, colour), 8)
          << "image at y " << c.y << " colour " << std::hex << colour;
    }
  }
}

TEST_F(SpriteSheetTest, CandidateMarksKeepTheirFigureInItsPlace) {
  for (int k = 1; k <= 9; ++k) {
    // The mark's box starts on its frame line, so the loops below run from 1 to 23 to cover the
    // interior alone.
    const L::Point box = L::SheetCandidateMark(k);
    const L::Point offset = L::CandidateFigureOffset(k);
    const QRect figure(box.x + offset.x, box.y + offset.y, 5, 7);
    int red = 0;
    for (int y = box.y + 1; y < box.y + 24; ++y) {
      for (int x = box.x + 1; x < box.x + 24; ++x) {
        const QRgb rgb = sheet.pixel(x, y);
        // Red is accepted only within the figure's 5 x 7 place. Red anywhere else, or any third
        // colour, falls through to the white check and fails.
        if (figure.contains(x, y) && rgb == kRed) {
          ++red;
        } else {
          ASSERT_EQ(rgb, kWhite) << "mark " << k << " at " << Where(x, y);
        }
      }
    }
    // A figure uses every row and both outer columns of its 5 x 7 place at
    // least once; 1 is the narrowest.
    EXPECT_GE(red, 10) << "mark " << k;
  }
}

TEST_F(SpriteSheetTest, TitleBanner) {
  const QRect banner(0, 313, 201, 25);
  // Counted over the whole banner and used again at the end: the smaller part can only reach the
  // same count if column 200 and rows 336 and 337 hold no white.
  const int white = Count(sheet, banner, kWhite);
  EXPECT_GT(white, 300);
  EXPECT_EQ(white + Count(sheet, banner, kTeal), 201 * 25);
  // The copied 200 x 23 part holds all of the lettering.
  EXPECT_EQ(Count(sheet, QRect(0, 313, 200, 23), kWhite), white);
}

TEST(RuleExampleTest, GroundAndColours) {
  const QImage image = Load(QStringLiteral(":/zigguret/rule_example.bmp"));
  // The halves tested below depend on this width: columns 0 to 95 are the left field.
  ASSERT_EQ(image.size(), QSize(192, 77));
  EXPECT_EQ(image.pixel(0, 0), 0xFFCCCCCCu);
  EXPECT_EQ(image.pixel(191, 76), 0xFFCCCCCCu);
  const QRect all = image.rect();
  EXPECT_GT(Count(image, all, kBlue), 40) << "clue figures and arrows";
  EXPECT_GT(Count(image, all, kGreen), 60) << "tower figures";
  EXPECT_GT(Count(image, all, kRed), 100) << "thick arrow";
  // The left field is empty, the right one solved.
  EXPECT_EQ(Count(image, QRect(0, 0, 96, 77), kGreen), 0);
}

}  // namespace
}  // namespace zig

namespace zig {
namespace {

// The English sheet differs from the Japanese only inside the labels, and
// every label keeps clear of its box's ends: the rounded caps of a button,
// the icon and the right edge of a mode label, the ends of the title.
TEST(EnglishSpriteSheetTest, LabelsStayInsideTheirBoxes) {
  const QImage japanese = Load(QStringLiteral(":/zigguret/sprites.bmp"));
  const QImage english = Load(QStringLiteral(":/zigguret/sprites_en.bmp"));
  // The loop reads both sheets at the same coordinates, so the sizes must agree first. Two
  // unreadable sheets would also agree, but then changed stays 0 and the last check fails.
  ASSERT_EQ(english.size(), japanese.size());
  struct Box {
    const char* name;
    QRect whole;   // the area a label may change
    QRect inside;  // where its ink may go
  };
  // The buttons keep 8 columns free at each end, so changes may lie in columns 110 to 194 of 102
  // to 202. The mode labels keep 22 on the left and 2 on the right, the title 3 on both sides. The
  // areas don't overlap, so a pixel has at most one owner.
  const Box boxes[] = {
      {"buttons", QRect(102, 0, 101, 210), QRect(102 + 8, 0, 101 - 16, 210)},
      {"mode labels", QRect(102, 211, 101, 45), QRect(102 + 22, 211, 101 - 24, 45)},
      {"title", QRect(0, 313, 201, 25), QRect(3, 313, 195, 25)},
  };
  int changed = 0;
  for (int y = 0; y < english.height(); ++y) {
    for (int x = 0; x < english.width(); ++x) {
      // Any difference counts, including Japanese ink that turned into ground, so both sheets must
      // agree in the margins.
      if (english.pixel(x, y) == japanese.pixel(x, y)) continue;
      ++changed;
      const Box* owner = nullptr;
      for (const Box& box : boxes) {
        if (box.whole.contains(x, y)) owner = &box;
      }
      // Stops the test here because the next check dereferences owner.
      ASSERT_NE(owner, nullptr) << "changed outside every label at " << x << "," << y;
      EXPECT_TRUE(owner->inside.contains(x, y))
          << owner->name << ": ink at the box's end at " << x << "," << y;
    }
  }
  EXPECT_GT(changed, 0) << "the English sheet has the Japanese labels";
}

}  // namespace
}  // namespace zig

namespace zig {
namespace {

// The English status texts are drawn in the status line's font over the
// width the Japanese blanks clear, and the other-solution message leaves
// room for the heights drawn after it.
TEST(EnglishStatusLineTest, EveryTextFitsTheLineAndLeavesTheMarkItsPlace) {
  QFont font(QString::fromUtf8(kGothicFontFamily));
  // A size in pixels keeps the measured widths independent of the screen's resolution.
  font.setPixelSize(layout::kStatusPixelSize);
  const QFontMetrics metrics(font);
  // The text for no status sets the limit: its advance is the width that every English text must
  // stay within.
  const int line = metrics.horizontalAdvance(QString::fromUtf8(StatusLineText(STATUS_NONE)));
  // Relies on the status values running without gaps from STATUS_NONE to STATUS_OTHER_SOLUTION.
  for (int status = STATUS_NONE; status <= STATUS_OTHER_SOLUTION; ++status) {
    const QString text = QString::fromUtf8(StatusLineText(status, DisplayLanguage::English));
    SCOPED_TRACE(text.toStdString());
    EXPECT_LE(metrics.horizontalAdvance(text), line);
    if (status != STATUS_NONE) {
      EXPECT_FALSE(text.isEmpty());
    }
  }
  const QString other =
      QString::fromUtf8(StatusLineText(STATUS_OTHER_SOLUTION, DisplayLanguage::English));
  // Compares positions, not widths: the text's start plus its advance must end before the x where
  // the first height is drawn.
  EXPECT_LT(layout::kStatusTextPos.x + metrics.horizontalAdvance(other),
            layout::kOtherSolutionHeightPos.x);
}

}  // namespace
}  // namespace zig
