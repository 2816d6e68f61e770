// SPDX-License-Identifier: MIT
// The worked 4 x 4 example of the rules dialog: the clues around the empty
// field, a red arrow, and the same clues around the solved field.

#include <QPainter>

#include "tools/picture_kit.h"
#include "tools/pictures.h"

namespace zig::pictures {

namespace {

constexpr int kWidth = 192;
constexpr int kHeight = 77;
constexpr int kN = 4;
constexpr int kPitch = 10;  // boxes 11 wide, neighbours share frame lines
constexpr int kGap = 6;     // between a clue box and the field, for its arrow
constexpr int kBlock = 2 * (kPitch + 1) + 2 * kGap + kN * kPitch + 1;  // 75

// 0 = no clue.
constexpr int kTop[kN] = {0, 2, 0, 4};
constexpr int kLeft[kN] = {0, 2, 3, 0};
constexpr int kRight[kN] = {0, 2, 0, 0};
constexpr int kBottom[kN] = {3, 0, 2, 0};
// Solution, by row.
constexpr int kSolution[kN][kN] = {{4, 3, 2, 1}, {3, 4, 1, 2}, {1, 2, 4, 3}, {2, 1, 3, 4}};

void Box(QImage& image, int x, int y, int figure, int ink) {
  Fill(image, x, y, kPitch + 1, kPitch + 1, kBlack);
  Fill(image, x + 1, y + 1, kPitch - 1, kPitch - 1, kWhite);
  if (figure > 0) Stamp(image, SmallDigit(figure), x + 3, y + 2, ink);
}

// Small arrowhead pointing down, 7 x 4; turned for the other sides.
void SmallArrow(QImage& image, int cx, int cy, int direction) {
  static const Mask down = Mask::FromRows({"#######", ".#####.", "..###..", "...#..."});
  for (int j = 0; j < down.height(); ++j) {
    for (int i = 0; i < down.width(); ++i) {
      if (!down.at(i, j)) continue;
      const int u = i - 3;  // across, -3..3
      const int v = j - 2;  // along, -2..1 (towards the field is positive)
      int x = 0, y = 0;
      switch (direction) {
        case 0:  // down
          x = cx + u, y = cy + v;
          break;
        case 1:  // up
          x = cx + u, y = cy - v - 1;
          break;
        case 2:  // right
          x = cx + v, y = cy + u;
          break;
        default:  // left
          x = cx - v - 1, y = cy + u;
          break;
      }
      Fill(image, x, y, 1, 1, kBlue);
    }
  }
}

void Puzzle(QImage& image, int left, int top, bool solved) {
  const int fieldX = left + kPitch + 1 + kGap;
  const int fieldY = top + kPitch + 1 + kGap;
  for (int i = 0; i < kN; ++i) {
    const int along = kPitch * i;
    Box(image, fieldX + along, top, kTop[i], kBlue);
    Box(image, fieldX + along, fieldY + kN * kPitch + kGap + 1, kBottom[i], kBlue);
    Box(image, left, fieldY + along, kLeft[i], kBlue);
    Box(image, fieldX + kN * kPitch + kGap + 1, fieldY + along, kRight[i], kBlue);
    const int centre = along + kPitch / 2;
    // The gap's rows or columns run from 1 to kGap past the box edge.
    if (kTop[i] > 0) SmallArrow(image, fieldX + centre, top + kPitch + 4, 0);
    if (kBottom[i] > 0) SmallArrow(image, fieldX + centre, fieldY + kN * kPitch + 4, 1);
    if (kLeft[i] > 0) SmallArrow(image, left + kPitch + 4, fieldY + centre, 2);
    if (kRight[i] > 0) SmallArrow(image, fieldX + kN * kPitch + 4, fieldY + centre, 3);
  }
  for (int r = 0; r < kN; ++r) {
    for (int c = 0; c < kN; ++c) {
      Box(image, fieldX + kPitch * c, fieldY + kPitch * r, solved ? kSolution[r][c] : 0, kGreen);
    }
  }
}

void BigArrow(QImage& image, int left, int cy) {
  // Shaft 12 x 6, head 9 long over 17 rows.
  Fill(image, left, cy - 3, 12, 6, kRed);
  for (int i = 0; i < 9; ++i) Fill(image, left + 12 + i, cy - 8 + i, 1, 17 - 2 * i, kRed);
}

}  // namespace

QImage DrawRuleExample() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kRuleGround);
  const int top = (kHeight - kBlock) / 2;
  Puzzle(image, 4, top, false);
  Puzzle(image, kWidth - 4 - kBlock, top, true);
  BigArrow(image, 86, top + kBlock / 2);
  return image;
}

}  // namespace zig::pictures
