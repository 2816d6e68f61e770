#pragma once

// Where everything of the window picture lies, and where each picture is cut
// from the sprite sheet. Plain values so that the picture generator, the paint
// procedure and the tests agree on one set of numbers.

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
inline constexpr int kViewWidth = 1024;
inline constexpr int kViewHeight = 800;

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
  const int w = Span(n);
  const Rect panels[kPanelCount] = {
      {0, 0, 1024, 50},
      {0, 0, 30, 800},
      {w + 292, 0, 1024, 800},
      {0, w + 152, 1024, 800},
      {30, 50, 80, 100},
      {56, 0, 80, 800},
      {30, w + 101, 80, w + 151},
      {w + 82, 50, w + 131, 100},
      {w + 82, 0, w + 106, 800},
      {w + 82, w + 101, w + 131, w + 151},
      {81, 75, w + 82, 100},
      {81, w + 102, w + 82, w + 126},
      {w + 132, 0, w + 150, 800},
      {w + 176, 0, w + 190, 800},
      {w + 150, w + 52, w + 176, w + 152},
      {w + 190, 50, w + 291, 80},
      {w + 190, 103, w + 291, 160},
      {w + 190, 196, w + 291, 240},
      {w + 190, 276, w + 291, 800},
  };
  return panels[index];
}
inline constexpr Rect kBackground{0, 0, 1024, 800};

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
