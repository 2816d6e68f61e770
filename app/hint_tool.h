// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>

#include "app/command_target.h"
#include "app/hint_state.h"

class QWidget;

namespace zig {

// ヒント beside the view's own commands: it takes the command, runs the
// search with progress and 中止 where it takes long, and paints the hint
// while it belongs to the field as it stands.
class HintTool : public CommandTarget {
 public:
  explicit HintTool(QWidget& view) : view_(view) {}

  bool OnCmdMsg(int id) override;

  // Paints the hint (outlines, conclusion, status line) when one shows;
  // false when none does, so that the status line is the view's own.
  bool Paint(QPainter& painter, const PuzzleState& puzzle) const;
  // The hint's words on the status line while it shows, else empty.
  QString StatusText(const PuzzleState& puzzle) const {
    return state_.Showing(puzzle) ? state_.Text() : QString();
  }

 private:
  void OnComposeHint();

  QWidget& view_;
  HintState state_;
};

}  // namespace zig
