// SPDX-License-Identifier: MIT
#pragma once

// Where a mouse press lands on the 4x4 board at scale 1: the window's layout
// as the player sees it, shared by the tests that press through the view.

#include <QPoint>

namespace zig::test {

inline constexpr int kN = 4;

inline QPoint CellAt(int c, int r) {
  return {92 + 24 * c, 112 + 24 * r};
}
inline QPoint BarAt(int k) {
  return {24 * kN + 162, 37 + 25 * k};
}
inline QPoint TopClueAt(int c) {
  return {92 + 24 * c, 62};
}
inline QPoint LeftClueAt(int r) {
  return {42, 112 + 24 * r};
}
inline QPoint RightClueAt(int r) {
  return {24 * kN + 118, 112 + 24 * r};
}
inline const QPoint kLowerButton{24 * kN + 240, 258};
inline const QPoint kUpperButton{24 * kN + 240, 178};

}  // namespace zig::test
