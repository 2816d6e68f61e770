// SPDX-License-Identifier: MIT
#include "ui/compact_notes.h"

#include <cstring>

#include "core/puzzle_state.h"

namespace zig {
namespace {

namespace L = layout;

constexpr QRgb kNoteRed = 0xFFFF0000;

// clang-format off
constexpr const char* kFigures[10][kCompactFigureHeight] = {
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
};
// The leading 1 of 10, 11 and 12, a plain stroke, so that the pairs of the
// last row stand as far apart as the single figures above them.
constexpr const char* kNarrowOne[kCompactFigureHeight] = {"#", "#", "#", "#", "#"};
// clang-format on

constexpr int kColumnPitch = 8;  // three places of 7 pixels, 1 apart
constexpr int kRowPitch = 6;     // four rows of 5 pixels, 1 apart
constexpr int kPlaceWidth = 7;
constexpr int kFigureWidth = 3;

void Stamp(QPainter& painter, int x, int y, const char* const* rows) {
  const QColor red = QColor::fromRgba(kNoteRed);
  for (int dy = 0; dy < kCompactFigureHeight; ++dy) {
    const int width = static_cast<int>(std::strlen(rows[dy]));
    for (int dx = 0; dx < width; ++dx) {
      if (rows[dy][dx] == '#') painter.fillRect(QRect(x + dx, y + dy, 1, 1), red);
    }
  }
}

}  // namespace

int CompactNoteWidth(int k) {
  // A stroke, a pixel apart, and a whole figure.
  return k >= 10 ? 1 + 1 + kFigureWidth : kFigureWidth;
}

L::Point CompactNoteOffset(int k) {
  const int place = (k - 1) % 3;
  const int row = (k - 1) / 3;
  // Centred in its place.
  const int inside = (kPlaceWidth - CompactNoteWidth(k)) / 2;
  return {1 + kColumnPitch * place + inside, 1 + kRowPitch * row};
}

void DrawCompactNotes(QPainter& painter, L::Point box, std::uint16_t word) {
  for (int k = 1; k <= kMaxBoard; ++k) {
    if (((word >> (k - 1)) & 1) == 0) continue;
    const L::Point at = CompactNoteOffset(k);
    const int x = box.x + at.x;
    const int y = box.y + at.y;
    if (k < 10) {
      Stamp(painter, x, y, kFigures[k]);
    } else {
      Stamp(painter, x, y, kNarrowOne);
      Stamp(painter, x + 2, y, kFigures[k - 10]);
    }
  }
}

}  // namespace zig
