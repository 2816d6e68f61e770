// SPDX-License-Identifier: MIT
#pragma once

// Small pixel toolkit for the picture generator: everything is drawn in exact
// palette colours, and antialiased shapes (text) are cut to a hard mask by a
// coverage threshold, so the pictures reduce to 16 colours without dithering.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace zig::pictures {

// The standard 16-colour palette, in its usual index order.
enum PaletteIndex {
  kBlack,
  kMaroon,
  kGreen,
  kOlive,
  kNavy,
  kPurple,
  kTeal,
  kSilver,
  kGrey,
  kRed,
  kLime,
  kYellow,
  kBlue,
  kMagenta,
  kCyan,
  kWhite,
  kPaletteSize
};
QRgb PaletteRgb(int index);
std::vector<QRgb> StandardPalette();

// A hard-edged pixel shape.
class Mask {
 public:
  Mask() = default;
  Mask(int width, int height) : width_(width), height_(height), bits_(width * height, false) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[y * width_ + x];
  }
  void set(int x, int y, bool on = true) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) bits_[y * width_ + x] = on;
  }

  // Rows of '#' and '.', all of the same length.
  static Mask FromRows(const std::vector<const char*>& rows);

  // Which pixels a text covers at least threshold/255, cut to its ink; the
  // baseline row is returned relative to the top of the mask.
  static Mask FromText(const QFont& font, const QString& text, int threshold, int* baseline);

  // Ink bounding box, and a copy cut to it.
  QRect InkBox() const;
  Mask Cropped(const QRect& box) const;
  Mask Cropped() const { return Cropped(InkBox()); }

  // One pixel wider, every stroke doubled to the right.
  Mask Emboldened() const;

  // Copy squeezed or stretched to the given size (nearest pixel).
  Mask Scaled(int width, int height) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<bool> bits_;
};

// Drawing in palette colours onto an RGB32 canvas.
void Fill(QImage& image, int x, int y, int width, int height, int colour);
void HLine(QImage& image, int x0, int x1, int y, int colour);
void VLine(QImage& image, int x, int y0, int y1, int colour);
void Stamp(QImage& image, const Mask& mask, int x, int y, int colour);

// The crisp 5 x 7 figures 0..9 used for the candidate marks and small texts.
Mask SmallDigit(int digit);

// Every pixel must already be a palette colour; writes an uncompressed
// indexed BMP (4 or 8 bits per pixel) with that palette. False on failure.
bool WriteIndexedBmp(const QImage& image, const std::vector<QRgb>& palette, int bitsPerPixel,
                     const QString& path, QString* error);

// Scaled-up PNG for looking at the pixels.
bool WritePreview(const QImage& image, int factor, const QString& path);

}  // namespace zig::pictures
