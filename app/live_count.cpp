#include "app/live_count.h"

#include <memory>
#include <utility>

#include "app/composer_settings.h"
#include "compose/exact_search.h"

namespace zig {

LiveCount::LiveCount(std::function<void()> changed)
    : changed_(std::move(changed)), on_(LoadLiveCountSetting()) {}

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
  verdict_ = Verdict::kCounting;
  auto copy = std::make_shared<const PuzzleState>(puzzle);
  job_.Start([this, copy](const std::atomic<bool>& stop) -> std::function<void()> {
    const compose::SearchResult found =
        compose::FindSolutions(*copy, {2, UINT64_MAX, compose::Deadline::Never().StoppedBy(&stop)});
    Verdict verdict = Verdict::kNone;
    if (found.solutions.size() == 1) verdict = Verdict::kUnique;
    if (found.solutions.size() >= 2) verdict = Verdict::kSeveral;
    return [this, verdict] {
      verdict_ = verdict;
      changed_();
    };
  });
  changed_();
}

QString LiveCount::Text(const PuzzleState& puzzle) const {
  if (!on_ || puzzle.mode != MODE_CREATE) return {};
  switch (verdict_) {
    case Verdict::kCounting:
      return QStringLiteral("解:調査中");
    case Verdict::kUnique:
      return QStringLiteral("解:1つ");
    case Verdict::kSeveral:
      return QStringLiteral("解:複数");
    case Verdict::kNone:
      return QStringLiteral("解:なし");
  }
  return {};
}

}  // namespace zig
