// SPDX-License-Identifier: MIT
#pragma once

// Where everything of the window picture lies, where presses land, what each
// change repaints, and where each picture is cut from the sprite sheet. Plain
// values so that the press rules, the picture generator, the paint procedure,
// the view and the tests agree on one set of numbers.

#include "core/mode_buttons.h"
#include "core/window_services.h"

namespace zig::layout {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
};

// ---- colours (0xRRGGBB) -------------------------------------------------
inline constexpr unsigned kTeal = 0x008080;
inline constexpr unsigned kStatusText = 0xFFFF00;

// The painted area; everything beyond the client area is clipped.
inline constexpr Size kPictureSize{1024, 800};

// Boxes stand 24 pixels apart and are 25 wide, so neighbours share frame lines.
inline constexpr int kPitch = 24;
inline constexpr int kBox = 25;
inline constexpr int kArrow = 23;

constexpr int Span(int n) {
  return kPitch * n;
}

// Outer size of the main window (frame and menu included) for board size n.
constexpr Size WindowSize(int n) {
  return {Span(n) + 320, Span(n) + 240};
}

// ---- view positions (top left corners) ----------------------------------
inline constexpr Point kTitlePos{10, 5};
inline constexpr Size kTitleSize{200, 23};
inline constexpr Point kStatusTextPos{30, 30};
inline constexpr int kStatusPixelSize = 16;
// The height named after the "○＝" that ends the other-solution message.
inline constexpr Point kOtherSolutionHeightPos{300, 30};
// "／" and the first solution's height, after room for two digits there.
inline constexpr Point kOtherSolutionFirstHeightPos{320, 30};

constexpr Point TopClueBox(int c) {
  return {80 + Span(c), 50};
}
constexpr Point TopArrow(int c) {
  return {81 + Span(c), 75};
}
constexpr Point BottomArrow(int n, int c) {
  return {81 + Span(c), Span(n) + 103};
}
constexpr Point BottomClueBox(int n, int c) {
  return {80 + Span(c), Span(n) + 126};
}
constexpr Point LeftClueBox(int r) {
  return {30, 100 + Span(r)};
}
constexpr Point LeftArrow(int r) {
  return {55, 101 + Span(r)};
}
constexpr Point RightArrow(int n, int r) {
  return {Span(n) + 83, 101 + Span(r)};
}
constexpr Point RightClueBox(int n, int r) {
  return {Span(n) + 106, 100 + Span(r)};
}
constexpr Point Cell(int c, int r) {
  return {80 + Span(c), 100 + Span(r)};
}

// The circle drawn round cell (c, r) for the other-solution message: the
// cell's box with its frame lines.
constexpr Rect OtherSolutionCircle(int c, int r) {
  return {80 + Span(c), 100 + Span(r), 105 + Span(c), 125 + Span(r)};
}

constexpr Point NumberBar(int n) {
  return {Span(n) + 150, 50};
}
constexpr Size NumberBarSize(int n) {
  return {kBox, Span(n) + 1};
}
// Box of number k on the bar; the highlight of number s is copied here too.
constexpr Point NumberBox(int n, int k) {
  return {Span(n) + 150, 26 + Span(k)};
}
inline constexpr Size kHighlightSize{24, 24};

inline constexpr Size kButtonSize{101, 35};
inline constexpr Size kModeLabelSize{101, 22};
constexpr Point ModeLabel(int n) {
  return {Span(n) + 190, 80};
}
constexpr Point UpperButton(int n) {
  return {Span(n) + 190, 160};
}
constexpr Point LowerButton(int n) {
  return {Span(n) + 190, 240};
}

// The teal rectangles drawn at every paint, in drawing order. Each one is
// painted one pixel beyond its left and top edges as well (the 2-pixel pen
// centred on the outline), which closes the seams between the sprite copies.
inline constexpr int kPanelCount = 19;
constexpr Rect Panel(int n, int index) {
  const int span = Span(n);
  const int right = kPictureSize.width;
  const int bottom = kPictureSize.height;
  const Rect panels[kPanelCount] = {
      {0, 0, right, 50},
      {0, 0, 30, bottom},
      {span + 292, 0, right, bottom},
      {0, span + 152, right, bottom},
      {30, 50, 80, 100},
      {56, 0, 80, bottom},
      {30, span + 101, 80, span + 151},
      {span + 82, 50, span + 131, 100},
      {span + 82, 0, span + 106, bottom},
      {span + 82, span + 101, span + 131, span + 151},
      {81, 75, span + 82, 100},
      {81, span + 102, span + 82, span + 126},
      {span + 132, 0, span + 150, bottom},
      {span + 176, 0, span + 190, bottom},
      {span + 150, span + 52, span + 176, span + 152},
      {span + 190, 50, span + 291, 80},
      {span + 190, 103, span + 291, 160},
      {span + 190, 196, span + 291, 240},
      {span + 190, 276, span + 291, bottom},
  };
  return panels[index];
}
inline constexpr Rect kBackground{0, 0, kPictureSize.width, kPictureSize.height};

// ---- where presses land -------------------------------------------------
// A press counts only strictly inside a region: one on its edge misses.
constexpr bool StrictlyInside(const Rect& region, int x, int y) {
  return region.left < x && x < region.right && region.top < y && y < region.bottom;
}

constexpr Rect AreaAt(Point topLeft, int width, int height) {
  return {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height};
}

// The field and the number bar; each is also what a change to it repaints.
constexpr Rect FieldRect(int n) {
  return AreaAt(Cell(0, 0), Span(n), Span(n));
}
constexpr Rect NumberBarRect(int n) {
  return AreaAt(NumberBar(n), NumberBarSize(n).width, NumberBarSize(n).height);
}

// The four rows of clue boxes, without their arrows.
constexpr Rect TopClueStrip(int n) {
  return AreaAt(TopClueBox(0), Span(n), kBox);
}
constexpr Rect BottomClueStrip(int n) {
  return AreaAt(BottomClueBox(n, 0), Span(n), kBox);
}
constexpr Rect LeftClueStrip(int n) {
  return AreaAt(LeftClueBox(0), kBox, Span(n));
}
constexpr Rect RightClueStrip(int n) {
  return AreaAt(RightClueBox(n, 0), kBox, Span(n));
}

// A button takes presses from a region one pixel narrower and one taller
// than its picture.
inline constexpr Size kButtonPressSize{100, 36};
constexpr Rect UpperButtonPressRect(int n) {
  return AreaAt(UpperButton(n), kButtonPressSize.width, kButtonPressSize.height);
}
constexpr Rect LowerButtonPressRect(int n) {
  return AreaAt(LowerButton(n), kButtonPressSize.width, kButtonPressSize.height);
}

// Indexes under a press in the field or a clue strip: columns for the field
// and the top and bottom strips, rows for the field and the side strips.
constexpr int ColumnAt(int x) {
  return (x - Cell(0, 0).x) / kPitch;
}
constexpr int RowAt(int y) {
  return (y - Cell(0, 0).y) / kPitch;
}
// The number bar is read in bands of 25 pixels from its top, although its
// boxes stand 24 apart: the bands drift a pixel per number below the boxes.
constexpr int NumberAt(int n, int y) {
  return (y - NumberBar(n).y) / kBox + 1;
}

// ---- what a change repaints ---------------------------------------------
constexpr Rect CellRect(int c, int r) {
  return AreaAt(Cell(c, r), kBox, kBox);
}
// A clue's box together with its arrow cell.
constexpr Rect TopClueRect(int c) {
  return {80 + Span(c), 50, 105 + Span(c), 99};
}
constexpr Rect BottomClueRect(int n, int c) {
  return {80 + Span(c), Span(n) + 102, 105 + Span(c), Span(n) + 151};
}
constexpr Rect LeftClueRect(int r) {
  return {30, 100 + Span(r), 79, 125 + Span(r)};
}
constexpr Rect RightClueRect(int n, int r) {
  return {Span(n) + 83, 100 + Span(r), Span(n) + 131, 125 + Span(r)};
}
// The mode label and both buttons.
constexpr Rect ModeColumnRect(int n) {
  return {Span(n) + 190, 80, Span(n) + 291, 276};
}

// ---- sprite sheet ---------------------------------------------------------
inline constexpr Size kSheetSize{231, 352};
inline constexpr int kSheetMaxDigit = 12;

// 25 x 25 digit boxes; k = 0 is the blank box.
constexpr Point SheetClueDigit(int k) {
  return {0, Span(k)};
}
constexpr Point SheetTowerDigit(int k) {
  return {24, Span(k)};
}
// 24 x 24: the highlight box without its right and bottom frame lines.
constexpr Point SheetHighlight(int k) {
  return {48, Span(k)};
}

inline constexpr Point kSheetArrowPlain{73, 1};
inline constexpr Point kSheetArrowRight{73, 25};
inline constexpr Point kSheetArrowLeft{73, 49};
inline constexpr Point kSheetArrowUp{73, 73};
inline constexpr Point kSheetArrowDown{73, 97};

inline constexpr int kSheetButtonX = 102;
inline constexpr int kButtonToAnswer = 0;     // "解答モードへ"
inline constexpr int kButtonToCreate = 35;    // "作成モードへ"
inline constexpr int kButtonRestart = 70;     // "最初に戻る"
inline constexpr int kButtonClearAll = 105;   // "全クリア"
inline constexpr int kButtonUndo = 140;       // "1つ戻る"
inline constexpr int kButtonAutoSolve = 175;  // "自動解答"

// Sheet row of the picture of a button action; -1 for kNone, which has none.
constexpr int SheetButtonY(ButtonAction action) {
  switch (action) {
    case ButtonAction::kToAnswerMode:
      return kButtonToAnswer;
    case ButtonAction::kToCreateMode:
      return kButtonToCreate;
    case ButtonAction::kRestartAnswer:
      return kButtonRestart;
    case ButtonAction::kClearAll:
      return kButtonClearAll;
    case ButtonAction::kUndo:
      return kButtonUndo;
    case ButtonAction::kAutoSolve:
      return kButtonAutoSolve;
    case ButtonAction::kNone:
      break;
  }
  return -1;
}

inline constexpr Point kSheetCreateLabel{102, 211};
inline constexpr Point kSheetAnswerLabel{102, 234};

// Candidate mark k (1..9): a 25 x 25 white box whose red figure sits on a
// 3 x 3 grid, so that ANDing it onto a blank cell shows the figure in place.
inline constexpr int kMaxCandidateMark = 9;
constexpr Point SheetCandidateMark(int k) {
  return {203, Span(k - 1)};
}
// Top left of the 5 x 7 figure of mark k inside its box.
constexpr Point CandidateFigureOffset(int k) {
  return {2 + 8 * ((k - 1) % 3), 1 + 8 * ((k - 1) / 3)};
}
inline constexpr Size kCandidateFigureSize{5, 7};

inline constexpr Point kSheetTitle{0, 313};

}  // namespace zig::layout
