// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

namespace zig {

class CZigguretView;

// What the board view tells assistive tools (screen readers): the picture is
// drawn, not built of widgets, so the view describes its parts itself. The
// view's accessible object has, in reading order:
//   the status line (text), the field (a table of N x N cells), the clue
//   boxes of the four sides (one list per side), the number bar (a list with
//   the selected height as its value), the mode label and the two buttons.
// Each part reads what the picture shows now, in the language shown. Once a
// tool has asked about the view, every change of the picture is told to it:
// names and values that changed, and the focus, which follows the key cursor.
void InstallBoardAccessibility();

// The parts of the view's accessible object, in child order.
enum class BoardPart : int {
  kStatusLine,
  kField,
  kTopClues,
  kBottomClues,
  kLeftClues,
  kRightClues,
  kNumberBar,
  kModeLabel,
  kUpperButton,
  kLowerButton,
};
inline constexpr int kBoardPartCount = 10;

// Where the board's news (the events above) goes: to the accessibility
// framework, which hands it to the tools that listen. A test hears it by
// putting a sink of its own in place (the one replaced is returned).
using AccessibleNewsSink = void (*)(QAccessibleEvent* event);
AccessibleNewsSink SetAccessibleNewsSink(AccessibleNewsSink sink);

// The status line as the view shows it now, without its trailing blanks.
QString ShownStatusText(CZigguretView& view);

}  // namespace zig
