// SPDX-License-Identifier: MIT
#include "tools/picture_kit.h"

#include <QByteArray>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

namespace zig::pictures {

namespace {

// Draws hard-edged shapes in a fixed 16-colour palette and saves the result as an indexed BMP.
// Shapes start as a Mask, from character rows or from text cut at a coverage threshold, may be
// cropped, emboldened or scaled, and reach an image through Stamp. Fill and the line helpers write
// palette colours directly. WriteIndexedBmp finally looks each pixel up in the palette it is
// given, so one blended colour anywhere makes the write fail.
constexpr QRgb kPalette[kPaletteSize] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// clang-format off
const char* const kSmallDigits[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
};
// clang-format on

void PutLe(QByteArray& out, quint32 value, int bytes) {
  // Lowest byte first, as BMP requires: 3780 (0x0EC4) in four bytes becomes C4 0E 00 00.
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// The index must lie from 0 to kPaletteSize - 1; kPaletteSize itself is a count, not a colour.
QRgb PaletteRgb(int index) {
  return kPalette[index];
}

std::vector<QRgb> StandardPalette() {
  return {std::begin(kPalette), std::end(kPalette)};
}

// The first row sets the width. A shorter row leaves its remaining pixels off, a longer one is
// cut, and an empty list gives a 0 x 0 mask.
Mask Mask::FromRows(const std::vector<const char*>& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(std::strlen(rows[0]));
  Mask mask(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width && rows[y][x] != '\0'; ++x) mask.set(x, y, rows[y][x] == '#');
  }
  return mask;
}

// The text is painted in white on a transparent canvas, so alpha alone tells the coverage. Padding
// on all sides, with extra width at the right, leaves room for ink outside the font's advance,
// such as slanted strokes. With an ascent of 14 the baseline is at row 22; if the ink starts at
// row 12, *baseline becomes 10. Text without ink gives an empty mask.
Mask Mask::FromText(const QFont& font, const QString& text, int threshold, int* baseline) {
  const QFontMetrics metrics(font);
  const int pad = 8;
  const int width = metrics.horizontalAdvance(text) + 2 * pad + metrics.height();
  const int height = metrics.height() + 2 * pad;
  QImage ink(width, height, QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter painter(&ink);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(pad, pad + metrics.ascent()), text);
  }
  Mask mask(width, height);
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = 0; x < width; ++x) mask.set(x, y, qAlpha(line[x]) >= threshold);
  }
  const QRect box = mask.InkBox();
  if (baseline != nullptr) *baseline = pad + metrics.ascent() - box.top();
  return mask.Cropped(box);
}

QRect Mask::InkBox() const {
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!at(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // right keeps its starting value of -1 only when no pixel is set; the null rectangle then crops
  // to a 0 x 0 mask.
  if (right < 0) return {};
  // Both corners are inclusive, so columns 2 to 5 make a width of 4.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

Mask Mask::Cropped(const QRect& box) const {
  Mask out(box.width(), box.height());
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) out.set(x, y, at(box.left() + x, box.top() + y));
  }
  return out;
}

Mask Mask::Emboldened() const {
  Mask out(width_ + 1, height_);
  for (int y = 0; y < height_; ++y) {
    // x runs one past the old width, and at() answers false outside the mask, so neither edge
    // needs a special case. A row "#.#" becomes "####": one-pixel gaps close.
    for (int x = 0; x <= width_; ++x) out.set(x, y, at(x, y) || at(x - 1, y));
  }
  return out;
}

Mask Mask::Scaled(int width, int height) const {
  Mask out(width, height);
  for (int y = 0; y < height; ++y) {
    // Integer division rounds down and stays inside the source: widening 4 columns to 6 reads
    // columns 0, 0, 1, 2, 2, 3.
    for (int x = 0; x < width; ++x) out.set(x, y, at(x * width_ / width, y * height_ / height));
  }
  return out;
}

void Fill(QImage& image, int x, int y, int width, int height, int colour) {
  for (int j = y; j < y + height; ++j) {
    for (int i = x; i < x + width; ++i) {
      if (image.valid(i, j)) image.setPixel(i, j, kPalette[colour]);
    }
  }
}

// Both ends are drawn, so 0 to 72 covers 73 pixels; x1 below x0 draws nothing.
void HLine(QImage& image, int x0, int x1, int y, int colour) {
  Fill(image, x0, y, x1 - x0 + 1, 1, colour);
}

void VLine(QImage& image, int x, int y0, int y1, int colour) {
  Fill(image, x, y0, 1, y1 - y0 + 1, colour);
}

// Pixels that are off leave the image alone, so a shape can be stamped over its own offset shadow.
// Parts beyond the image are dropped.
void Stamp(QImage& image, const Mask& mask, int x, int y, int colour) {
  for (int j = 0; j < mask.height(); ++j) {
    for (int i = 0; i < mask.width(); ++i) {
      if (mask.at(i, j) && image.valid(x + i, y + j))
        image.setPixel(x + i, y + j, kPalette[colour]);
    }
  }
}

Mask SmallDigit(int digit) {
  const auto& rows = kSmallDigits[digit];
  return Mask::FromRows({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6]});
}

bool WriteIndexedBmp(const QImage& image, const std::vector<QRgb>& palette, int bitsPerPixel,
                     const QString& path, QString* error) {
  const int width = image.width();
  const int height = image.height();
  // BMP rows are padded to a multiple of four bytes: 231 pixels at 4 bits need 115.5 bytes and
  // take 116.
  const int rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
  const int colours = static_cast<int>(palette.size());
  // File header, info header and four bytes per colour precede the pixels, which puts them at byte
  // 118 for 16 colours.
  const quint32 pixelOffset = 14 + 40 + 4 * colours;

  // The zero fill clears the row padding and lets the 4-bit branch OR each index into place.
  QByteArray pixels(rowBytes * height, '\0');
  for (int y = 0; y < height; ++y) {
    // Bottom-up rows.
    char* row = pixels.data() + (height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      // Alpha is forced to opaque because the search compares whole values, alpha included.
      const QRgb rgb = image.pixel(x, y) | 0xFF000000;
      const auto found = std::find(palette.begin(), palette.end(), rgb);
      if (found == palette.end()) {
        *error = QStringLiteral("pixel %1,%2 is not a palette colour: #%3")
                     .arg(x)
                     .arg(y)
                     .arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        // The output file has not been opened yet, so an earlier file at that path stays as it
        // was.
        return false;
      }
      const int index = static_cast<int>(found - palette.begin());
      if (bitsPerPixel == 8) {
        row[x] = static_cast<char>(index);
      } else {
        // The left pixel of a pair takes the high half of the byte: indices 9 and 15 are stored as
        // 0x9F.
        const int shift = (x % 2 == 0) ? 4 : 0;
        row[x / 2] = static_cast<char>(row[x / 2] | (index << shift));
      }
    }
  }

  QByteArray file;
  file.append("BM");
  PutLe(file, pixelOffset + pixels.size(), 4);
  PutLe(file, 0, 4);
  PutLe(file, pixelOffset, 4);
  PutLe(file, 40, 4);
  PutLe(file, width, 4);
  // A positive height declares the bottom-up row order used above; changing one without the other
  // flips the picture.
  PutLe(file, height, 4);
  PutLe(file, 1, 2);
  PutLe(file, bitsPerPixel, 2);
  PutLe(file, 0, 4);  // uncompressed
  PutLe(file, pixels.size(), 4);
  PutLe(file, 3780, 4);  // 96 dpi
  PutLe(file, 3780, 4);
  PutLe(file, colours, 4);
  PutLe(file, colours, 4);
  for (QRgb rgb : palette) {
    // Written lowest byte first, this gives blue, green, red and a zero byte, the order of a BMP
    // colour table.
    PutLe(file, qBlue(rgb) | (qGreen(rgb) << 8) | (qRed(rgb) << 16), 4);
  }
  file.append(pixels);

  // QSaveFile replaces the target only on commit, so a failed or short write leaves an existing
  // file intact.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
    *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
    return false;
  }
  return true;
}

bool WritePreview(const QImage& image, int factor, const QString& path) {
  // Nearest-pixel scaling keeps each source pixel a solid square, and save picks the file format
  // from the path's suffix.
  return image
      .scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
              Qt::FastTransformation)
      .save(path);
}

}  // namespace zig::pictures
