// ヒント: one press shows where the next step applies, the next what it
// concludes (hint_state.h).

#include <QWidget>
#include <atomic>
#include <memory>

#include "app/hint_state.h"
#include "app/progress_run.h"
#include "app/zigguret_view.h"

namespace zig {

void CZigguretView::OnComposeHint() {
  // A supposition of the second level can take a while on a large board:
  // the search runs on a copy of its own with the usual progress and 中止.
  const auto puzzle = std::make_shared<const PuzzleState>(thePuzzle);
  HintState next = hint_;
  bool done = false;
  const bool finished =
      RunWithProgress(window(), QStringLiteral("ヒントを探しています"), ElapsedText,
                      [&](const std::atomic<bool>& stop) { done = next.Press(*puzzle, &stop); });
  if (!finished || !done) return;
  hint_ = next;
  update();
}

}  // namespace zig
