// SPDX-License-Identifier: MIT
// The program icon: a stepped stack of blocks beside a white column.

#include <QPainter>
#include <QPolygon>

#include "tools/picture_kit.h"
#include "tools/pictures.h"

namespace zig::pictures {

namespace {

void Polygon(QPainter& painter, const QPolygon& polygon, int colour) {
  painter.setPen(QColor::fromRgb(PaletteRgb(kBlack)));
  painter.setBrush(QColor::fromRgb(PaletteRgb(colour)));
  painter.drawPolygon(polygon);
}

// A box seen from the front and a little above, its depth going up right.
void Block(QPainter& painter, int x, int y, int width, int height, int depth, int front, int side,
           int top) {
  Polygon(
      painter,
      QPolygon({{x, y}, {x + depth, y - depth}, {x + width + depth, y - depth}, {x + width, y}}),
      top);
  Polygon(painter,
          QPolygon({{x + width, y},
                    {x + width + depth, y - depth},
                    {x + width + depth, y + height - depth},
                    {x + width, y + height}}),
          side);
  Polygon(painter, QPolygon(QRect(x, y, width, height)), front);
}

}  // namespace

QImage DrawIcon() {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(PaletteRgb(kTeal));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Block(painter, 1, 22, 16, 8, 4, kBlue, kNavy, kSilver);
    Block(painter, 3, 14, 11, 8, 4, kYellow, kOlive, kSilver);
    Block(painter, 5, 6, 6, 8, 4, kLime, kGreen, kSilver);

    // The column: capital, shaft with its shaded right side, base.
    Polygon(painter, QPolygon(QRect(22, 6, 6, 20)), kWhite);
    painter.fillRect(QRect(26, 7, 2, 19), QColor::fromRgb(PaletteRgb(kSilver)));
    Polygon(painter, QPolygon(QRect(20, 3, 10, 3)), kWhite);
    Polygon(painter, QPolygon(QRect(20, 26, 10, 3)), kWhite);
  }
  return image;
}

}  // namespace zig::pictures
