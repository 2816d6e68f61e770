// SPDX-License-Identifier: MIT
#include "compose/square_structure.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "compose/latin_square.h"
#include "compose/latin_walk.h"
#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

using compose::Field;

// The cyclic square with rows, columns and heights renamed: still the
// cyclic group's table in disguise.
Field Renamed(const Field& square, int shift) {
  Field out = square;
  const int n = square.n;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      out.height[c][r] = square.height[(c * 5 + shift) % n][(r + 2 * shift) % n];
    }
  }
  compose::SwapHeights(out, 1, 1 + shift % n);
  return out;
}

TEST(SquareStructure, RefusesTheCyclicSquareAndItsIsotopes) {
  struct Case {
    std::string name;
    Field square;
    bool rotatedRows;  // the isotope keeps rows that are rotations of one another
  };
  const Field cyclic = compose::CyclicSquare(8);
  // Order 7: 5 is prime to 7, so the column renaming keeps the square Latin.
  const Field cyclic7 = compose::CyclicSquare(7);
  Field transposedSwap = cyclic;
  compose::SwapRows(transposedSwap, 0, 5);
  compose::SwapColumns(transposedSwap, 1, 6);
  compose::SwapHeights(transposedSwap, 2, 7);
  const Case cases[] = {
      {"cyclic 8", cyclic, true},
      {"cyclic 7 renamed", Renamed(cyclic7, 3), false},
      {"cyclic 7 renamed again", Renamed(cyclic7, 1), false},
      {"cyclic 8 with rows, columns and heights swapped", transposedSwap, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + ": " + Rows(c.square));
    EXPECT_TRUE(compose::IsGroupIsotope(c.square));
    EXPECT_FALSE(compose::HasNoPattern(c.square));
    if (c.rotatedRows) {
      EXPECT_EQ(compose::RowRotationShare(c.square), 1.0);
      EXPECT_EQ(compose::ColumnRotationShare(c.square), 1.0);
    }
  }
}

// Squares of orders 6 and 8 whose loop isotopes are not associative, and
// whose rows and columns are no rotations of one another.
TEST(SquareStructure, AcceptsSquaresWithoutAPattern) {
  const struct {
    int n;
    const char* rows;
  } cases[] = {
      {6, "452136 / 634251 / 345612 / 126345 / 213564 / 561423"},
      {8, "46521378 / 32865147 / 17483625 / 23176854 / 64357281 / 85634712 / 58712436 / 71248563"},
      {8, "84162573 / 12478365 / 27683154 / 63547812 / 35821647 / 71256438 / 56734281 / 48315726"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const Field square = FieldFromRows(c.n, c.rows);
    EXPECT_FALSE(compose::IsGroupIsotope(square));
    EXPECT_EQ(compose::RowRotationShare(square), 0.0);
    EXPECT_EQ(compose::ColumnRotationShare(square), 0.0);
    EXPECT_TRUE(compose::HasNoPattern(square));
  }
}

// A table of a group that is not cyclic is refused as well, though no two of
// its rows are rotations of one another.
TEST(SquareStructure, RefusesOtherGroupTables) {
  Field square;
  square.n = 8;
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) square.height[c][r] = static_cast<std::int8_t>((c ^ r) + 1);
  }
  EXPECT_TRUE(compose::IsGroupIsotope(square));
  EXPECT_FALSE(compose::HasNoPattern(square));
}

// One pair of rows in four that are rotations is too many from order 7 on,
// and just allowed at order 6.
TEST(SquareStructure, BoundsTheShareOfRotatedRows) {
  EXPECT_EQ(compose::RotationShareBound(6), 0.25);
  EXPECT_EQ(compose::RotationShareBound(12), 0.10);
}

TEST(LatinWalk, EndsOnLatinSquaresFarFromItsStart) {
  for (int n : {2, 5, 9, 12}) {
    SCOPED_TRACE(n);
    compose::RandomSource random(n);
    const Field square = compose::UniformSquare(n, random);
    for (int i = 0; i < n; ++i) {
      unsigned inRow = 0;
      unsigned inColumn = 0;
      for (int j = 0; j < n; ++j) {
        inRow |= 1u << square.height[j][i];
        inColumn |= 1u << square.height[i][j];
      }
      EXPECT_EQ(inRow, ((1u << n) - 1) << 1);
      EXPECT_EQ(inColumn, ((1u << n) - 1) << 1);
    }
    if (n >= 6) {
      EXPECT_TRUE(compose::HasNoPattern(square)) << Rows(square);
    }
  }
}

// Every square of order 3 is reached, about equally often: the chain
// samples uniformly (there are 12 such squares).
TEST(LatinWalk, ReachesEverySquareOfOrderThreeAlike) {
  compose::RandomSource random(7);
  std::map<std::string, int> seen;
  Field square = compose::CyclicSquare(3);
  for (int i = 0; i < 1200; ++i) {
    compose::JacobsonMatthewsWalk(square, random, 20);
    ++seen[Rows(square)];
  }
  EXPECT_EQ(seen.size(), 12u);
  for (const auto& [rows, times] : seen) EXPECT_GT(times, 50) << rows;
}

}  // namespace
}  // namespace zig::test
