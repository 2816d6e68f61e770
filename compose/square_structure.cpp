// SPDX-License-Identifier: MIT
#include "compose/square_structure.h"

namespace zig::compose {
namespace {

// The order from which the tests apply: every square of order 4 and most of
// order 5 are group isotopes.
constexpr int kTestedFrom = 6;

// Heights of the square as 0..n-1, at [row][column].
struct Table {
  int n = 0;
  int at[kMaxBoard][kMaxBoard] = {};
};

Table RowsOf(const Field& square) {
  Table table;
  table.n = square.n;
  for (int r = 0; r < square.n; ++r) {
    for (int c = 0; c < square.n; ++c) table.at[r][c] = square.height[c][r] - 1;
  }
  return table;
}

Table Transposed(const Table& table) {
  Table out;
  out.n = table.n;
  for (int r = 0; r < table.n; ++r) {
    for (int c = 0; c < table.n; ++c) out.at[c][r] = table.at[r][c];
  }
  return out;
}

bool IsRotation(const int* a, const int* b, int n) {
  // b is a shifted by the place where b's first entry stands in a.
  int shift = 0;
  while (a[shift] != b[0]) ++shift;
  for (int i = 1; i < n; ++i) {
    if (a[(i + shift) % n] != b[i]) return false;
  }
  return true;
}

double RotationShare(const Table& table) {
  const int n = table.n;
  if (n < 2) return 0;
  int rotations = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) rotations += IsRotation(table.at[i], table.at[j], n);
  }
  return rotations / (n * (n - 1) / 2.0);
}

}  // namespace

bool IsGroupIsotope(const Field& square) {
  const Table table = RowsOf(square);
  const int n = table.n;
  // The loop x*y = L(row holding x in column 0, column holding y in row 0),
  // whose identity is L(0, 0).
  int rowOf[kMaxBoard];
  int columnOf[kMaxBoard];
  for (int i = 0; i < n; ++i) {
    rowOf[table.at[i][0]] = i;
    columnOf[table.at[0][i]] = i;
  }
  int loop[kMaxBoard][kMaxBoard];
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) loop[x][y] = table.at[rowOf[x]][columnOf[y]];
  }
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      for (int z = 0; z < n; ++z) {
        if (loop[loop[x][y]][z] != loop[x][loop[y][z]]) return false;
      }
    }
  }
  return true;
}

double RowRotationShare(const Field& square) {
  return RotationShare(RowsOf(square));
}

double ColumnRotationShare(const Field& square) {
  return RotationShare(Transposed(RowsOf(square)));
}

double RotationShareBound(int n) {
  // At order 6 a uniformly random square reaches a fifth now and then.
  return n <= kTestedFrom ? 0.25 : 0.10;
}

SquareStructure StructureOf(const Field& square) {
  return {IsGroupIsotope(square), RowRotationShare(square), ColumnRotationShare(square)};
}

bool HasNoPattern(const Field& square) {
  if (square.n < kTestedFrom) return true;
  const double bound = RotationShareBound(square.n);
  return RowRotationShare(square) <= bound && ColumnRotationShare(square) <= bound &&
         !IsGroupIsotope(square);
}

}  // namespace zig::compose
