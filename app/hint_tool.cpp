// SPDX-License-Identifier: MIT
#include "app/hint_tool.h"

#include <QCoreApplication>
#include <QWidget>
#include <atomic>
#include <memory>

#include "app/command_ids.h"
#include "app/hint_painter.h"
#include "app/progress_run.h"
#include "core/puzzle_state.h"

namespace zig {

bool HintTool::OnCmdMsg(int id) {
  if (id != ID_COMPOSE_HINT) return false;
  OnComposeHint();
  return true;
}

bool HintTool::Paint(QPainter& painter, const PuzzleState& puzzle) const {
  if (!state_.Showing(puzzle)) return false;
  PaintHint(painter, puzzle, state_);
  return true;
}

void HintTool::OnComposeHint() {
  // A supposition of the second level, or the first search for the clues'
  // solution, can take a while on a large board: the search runs on copies
  // of its own with the usual progress and 中止.
  const auto puzzle = std::make_shared<const PuzzleState>(thePuzzle);
  auto next = std::make_shared<HintState>(state_);
  const ProgressRun<bool> run = RunWithProgress<bool>(
      view_.window(), QCoreApplication::translate("Hint", "ヒントを探しています"), ElapsedText,
      [puzzle, next](const std::atomic<bool>& stop) { return next->Press(*puzzle, &stop); });
  if (!run.Finished() || !run.result) return;
  state_ = *next;
  view_.update();
}

}  // namespace zig
