// SPDX-License-Identifier: MIT
#include "compose/field.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/compose/compose_test_support.h"

namespace zig::test {
namespace {

// The first difference is taken in the solver's scan order, column by
// column: the fields below differ at column 0 row 2 and at column 1 row 0,
// which a scan row by row would find first.
TEST(FirstDifference, ScansColumnByColumn) {
  const char* base = "1234 / 2341 / 3412 / 4123";
  struct Case {
    const char* name;
    const char* other;
    std::optional<CellAt> expected;
  };
  const Case cases[] = {
      {"equal fields", base, std::nullopt},
      {"a column's later row before the next column's first", "1334 / 2341 / 2412 / 4123",
       CellAt{0, 2}},
      {"only the last cell", "1234 / 2341 / 3412 / 4124", CellAt{3, 3}},
      {"only the first cell", "4234 / 2341 / 3412 / 4123", CellAt{0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CellAt cell{-1, -1};
    const bool differ =
        compose::FirstDifference(FieldFromRows(4, base), FieldFromRows(4, c.other), cell);
    EXPECT_EQ(differ, c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(cell.column, c.expected->column);
      EXPECT_EQ(cell.row, c.expected->row);
    }
  }
}

}  // namespace
}  // namespace zig::test
