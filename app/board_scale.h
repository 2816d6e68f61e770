// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QPainter;
class QWidget;

namespace zig {

// The board picture's size at scale 1 for board size n: everything the
// paint draws, with a teal margin right and below as wide as the title's.
QSize BoardPictureSize(int n);

// Where the board picture stands in the view, and how large: a whole
// number of view pixels for each picture pixel, the picture centred.
struct BoardScale {
  int factor = 1;
  QPoint origin;  // the picture's top left corner in the view

  // The picture pixel under a view pixel (outside the picture too).
  QPoint ToBoard(QPoint viewPoint) const;
  // The view pixels that show a rectangle of the picture.
  QRect ToView(const QRect& boardRect) const;
};

// The largest whole scale, at least 1, at which the picture of board size
// n fits a view of this size.
BoardScale FitBoardScale(QSize viewSize, int n);

// 拡大表示: the board drawn at the largest whole scale that fits the view,
// the keys that step the window by whole scales, and the mapping of presses
// and repaints through the scale. Off, nothing of it shows: the view is
// drawn and pressed exactly as without it.
class BoardZoom {
 public:
  using Draw = std::function<void(QPainter& painter)>;

  // Reads the setting from the profile.
  BoardZoom();

  bool On() const { return on_; }
  void SetOn(bool on) { on_ = on; }

  // The scale the view shows now (1 at the top left while off).
  BoardScale ScaleFor(QSize viewSize) const;

  // Draws the picture with `draw` at scale 1 and shows it at the view's
  // scale, nearest pixel, on teal. The picture is sized for the board
  // as it is once `draw` has run (a paint may start a new board).
  void Paint(QPainter& painter, QSize viewSize, const Draw& draw);

  // The outer size the window takes for board size n at scale factor,
  // given the outer size it takes at scale 1.
  static QSize OuterSizeAt(QSize outerAtOne, int n, int factor);

  // The zoom's commands: the setting, and the steps of the window's size
  // (larger, smaller, back to scale 1). True when `id` is one of them.
  bool OnCommand(int id, QWidget& view);

 private:
  void ResizeWindowTo(QWidget& view, int factor) const;

  bool on_ = false;
  QImage canvas_;
};

}  // namespace zig
