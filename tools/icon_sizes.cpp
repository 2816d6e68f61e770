// SPDX-License-Identifier: MIT
// The icon at the sizes desktops ask for, from the 32 x 32 picture: the teal
// ground becomes transparent, and the pixels are only ever repeated (or, below
// 32, averaged over whole 2 x 2 blocks), so the pixel art stays sharp.

#include <QPainter>

#include "tools/picture_kit.h"
#include "tools/pictures.h"

namespace zig::pictures {

namespace {

// The picture's ground is the one teal area; the blocks and the column use
// other colours.
QImage WithClearGround(const QImage& icon) {
  QImage out = icon.convertToFormat(QImage::Format_ARGB32);
  const QRgb ground = PaletteRgb(kTeal);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      if ((out.pixel(x, y) | 0xFF000000) == ground) out.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return out;
}

// Half the size, each pixel the mean of a 2 x 2 block, weighted by opacity.
QImage HalfSize(const QImage& image) {
  QImage out(image.width() / 2, image.height() / 2, QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      int r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const QRgb p = image.pixel(2 * x + dx, 2 * y + dy);
          r += qRed(p) * qAlpha(p);
          g += qGreen(p) * qAlpha(p);
          b += qBlue(p) * qAlpha(p);
          a += qAlpha(p);
        }
      }
      out.setPixel(x, y, a == 0 ? qRgba(0, 0, 0, 0) : qRgba(r / a, g / a, b / a, a / 4));
    }
  }
  return out;
}

}  // namespace

QImage IconAtSize(const QImage& icon, int size) {
  QImage picture = WithClearGround(icon);
  if (size < picture.width()) {
    picture = HalfSize(picture);
  } else {
    const int factor = size / picture.width();
    picture =
        picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  QImage canvas(size, size, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage((size - picture.width()) / 2, (size - picture.height()) / 2, picture);
  return canvas;
}

}  // namespace zig::pictures
