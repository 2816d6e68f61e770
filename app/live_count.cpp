// SPDX-License-Identifier: MIT
#include "app/live_count.h"

#include <QCoreApplication>
#include <memory>
#include <utility>

#include "app/composer_settings.h"
#include "compose/examine.h"

namespace zig {

// Counts the solutions of the current clues in the background and words the outcome for the status
// line. SetOn and Follow lead to Count, which clears verdict_, starts a job on a copy of the
// puzzle and calls changed_; the function the job returns stores the verdict and calls changed_
// again. Until then Text reports that the count is running.
LiveCount::LiveCount(std::function<void()> changed)
    : changed_(std::move(changed)), on_(LoadLiveCountSetting()) {}

// Switching off leaves the old verdict_ in place; Text hides it, and Count clears it when switched
// on again.
void LiveCount::SetOn(bool on, const PuzzleState& puzzle) {
  on_ = on;
  SaveLiveCountSetting(on);
  job_.Stop();
  if (on_) Count(puzzle);
}

void LiveCount::Follow(const PuzzleState& puzzle, const PuzzleChange& change) {
  if (on_ && (change.clues || change.replaced)) Count(puzzle);
}

void LiveCount::Count(const PuzzleState& puzzle) {
  verdict_ = std::nullopt;
  // The job reads its own copy, so edits made meanwhile cannot reach a running count.
  auto copy = std::make_shared<const PuzzleState>(puzzle);
  job_.Start([this, copy](const std::atomic<bool>& stop) -> std::function<void()> {
    // Only the count: the grade and the rest are the check's.
    compose::ExamineOptions options;
    // No time limit applies; the stop flag is what lets a newer count end this one.
    options.deadline = compose::Deadline::Never().StoppedBy(&stop);
    options.grade = false;
    const compose::Verdict verdict = compose::Examine(*copy, options).verdict;
    return [this, verdict] {
      verdict_ = verdict;
      changed_();
    };
  });
  changed_();
}

QString LiveCount::Text(const PuzzleState& puzzle) const {
  if (!on_ || puzzle.mode != MODE_CREATE) return {};
  if (!verdict_) return QCoreApplication::translate("LiveCount", "解:調査中");
  switch (*verdict_) {
    case compose::Verdict::kUnique:
      return QCoreApplication::translate("LiveCount", "解:1つ");
    case compose::Verdict::kSeveral:
      return QCoreApplication::translate("LiveCount", "解:複数");
    case compose::Verdict::kNone:
      return QCoreApplication::translate("LiveCount", "解:なし");
    case compose::Verdict::kUnknown:
      // The count was cut short (no second engine, no memory): that says
      // nothing about the clues.
      return QCoreApplication::translate("LiveCount", "解:不明");
  }
  return {};
}

}  // namespace zig
