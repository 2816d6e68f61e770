// SPDX-License-Identifier: MIT
#include "core/screen_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/recording_window.h"

namespace zig {
namespace {

namespace L = layout;
using test::RepaintCall;

// The press rules, the paint and the tests all take their rectangles from the
// layout, so a wrong number there would go unnoticed by them: the rectangles
// are checked here against the window as it has always been.
TEST(ScreenLayoutTest, RepaintRectanglesOfEachChange) {
  // The numbers are left, top, right and bottom. Cells are 24 pixels apart but 25 wide, so
  // neighbours share a frame line: cell 2,3 starts at 80 + 2 * 24 = 128 and 100 + 3 * 24 = 172 and
  // ends at 153 and 197.
  const struct {
    const char* what;
    Rect rect;
    const char* expected;
  } cases[] = {
      {"cell 2,3 at N 6", L::CellRect(2, 3), "128,172,153,197"},
      {"cell 11,11", L::CellRect(11, 11), "344,364,369,389"},
      {"mode column at N 6", L::ModeColumnRect(6), "334,80,435,276"},
      {"mode column at N 4", L::ModeColumnRect(4), "286,80,387,276"},
      {"field at N 6", L::FieldRect(6), "80,100,224,244"},
      {"field at N 12", L::FieldRect(12), "80,100,368,388"},
      {"number bar at N 6", L::NumberBarRect(6), "294,50,319,195"},
      {"number bar at N 4", L::NumberBarRect(4), "246,50,271,147"},
      {"top clue 0", L::TopClueRect(0), "80,50,105,99"},
      {"top clue 2", L::TopClueRect(2), "128,50,153,99"},
      {"top clue 5", L::TopClueRect(5), "200,50,225,99"},
      {"top clue 11", L::TopClueRect(11), "344,50,369,99"},
      {"bottom clue 1 at N 6", L::BottomClueRect(6, 1), "104,246,129,295"},
      {"bottom clue 11 at N 12", L::BottomClueRect(12, 11), "344,390,369,439"},
      {"left clue 0", L::LeftClueRect(0), "30,100,79,125"},
      {"left clue 5", L::LeftClueRect(5), "30,220,79,245"},
      {"left clue 11", L::LeftClueRect(11), "30,364,79,389"},
      {"right clue 1 at N 6", L::RightClueRect(6, 1), "227,124,275,149"},
      {"right clue 11 at N 12", L::RightClueRect(12, 11), "371,364,419,389"},
      {"right clue 3 at N 4", L::RightClueRect(4, 3), "179,172,227,197"},
  };
  for (const auto& c : cases) {
    // Comparing the text form makes a failure print all four numbers of both rectangles.
    EXPECT_EQ(RepaintCall(c.rect), std::string("rect ") + c.expected) << c.what;
  }
}

TEST(ScreenLayoutTest, PressRegions) {
  // A clue's press strip is smaller than its repaint rectangle and covers the outer end: the top
  // clues are repainted from 50 to 99 but pressed only from 50 to 75. Right of the field
  // everything moves with N, so the right strip starts at 250 for N 6 and two cells, or 48 pixels,
  // earlier for N 4.
  const struct {
    const char* what;
    Rect rect;
    const char* expected;
  } cases[] = {
      {"upper button at N 6", L::UpperButtonPressRect(6), "334,160,434,196"},
      {"lower button at N 6", L::LowerButtonPressRect(6), "334,240,434,276"},
      {"upper button at N 12", L::UpperButtonPressRect(12), "478,160,578,196"},
      {"top strip at N 6", L::TopClueStrip(6), "80,50,224,75"},
      {"bottom strip at N 6", L::BottomClueStrip(6), "80,270,224,295"},
      {"left strip at N 6", L::LeftClueStrip(6), "30,100,55,244"},
      {"right strip at N 6", L::RightClueStrip(6), "250,100,275,244"},
      {"right strip at N 4", L::RightClueStrip(4), "202,100,227,196"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RepaintCall(c.rect), std::string("rect ") + c.expected) << c.what;
  }
}

TEST(ScreenLayoutTest, PressesAreInsideOnlyStrictly) {
  const Rect field = L::FieldRect(6);
  // The field spans 80 to 224 and 100 to 244, so these two points are the outermost ones that
  // still count as inside.
  EXPECT_TRUE(L::StrictlyInside(field, 81, 101));
  EXPECT_TRUE(L::StrictlyInside(field, 223, 243));
  // One point on each edge, in the order left, right, top, bottom, with the other coordinate well
  // inside so that only the edge can be the reason for the refusal.
  for (auto [x, y] : {std::pair{80, 150}, {224, 150}, {150, 100}, {150, 244}}) {
    EXPECT_FALSE(L::StrictlyInside(field, x, y)) << x << "," << y;
  }
}

TEST(ScreenLayoutTest, IndexesUnderAPress) {
  // The index is the distance from the field's corner divided by 24, rounded down: 81 gives 1 / 24
  // = 0, 104 gives 24 / 24 = 1 and 130 gives 50 / 24 = 2. Rows count from 100, so 387 is 287 / 24
  // = 11, the last pixel row inside the largest field.
  EXPECT_EQ(L::ColumnAt(81), 0);
  EXPECT_EQ(L::ColumnAt(104), 1) << "the shared frame line belongs to the next column";
  EXPECT_EQ(L::ColumnAt(130), 2);
  EXPECT_EQ(L::RowAt(180), 3);
  EXPECT_EQ(L::RowAt(387), 11);
  // The bar is read in 25-pixel bands from its top.
  EXPECT_EQ(L::NumberAt(6, 51), 1);
  // The first band ends at 74 and 75 opens the second. For N 12, 325 is (325 - 50) / 25 + 1 = 12,
  // the first pixel of the last number.
  EXPECT_EQ(L::NumberAt(6, 74), 1);
  EXPECT_EQ(L::NumberAt(6, 75), 2);
  EXPECT_EQ(L::NumberAt(12, 325), 12);
}

TEST(ScreenLayoutTest, OuterWindowSizeFollowsTheBoard) {
  // Both sides grow by 24 pixels for each step of N: the width is 320 + 24 * N and the height 240
  // + 24 * N, which gives 464 x 384 at N 6.
  for (auto [n, width, height] : {std::tuple{4, 416, 336}, {6, 464, 384}, {12, 608, 528}}) {
    EXPECT_EQ(L::WindowSize(n).width, width) << "N " << n;
    EXPECT_EQ(L::WindowSize(n).height, height) << "N " << n;
  }
  // The picture has one fixed size, which takes no N and is larger than the window of the largest
  // board.
  EXPECT_EQ(L::kPictureSize.width, 1024);
  EXPECT_EQ(L::kPictureSize.height, 800);
}

}  // namespace
}  // namespace zig
