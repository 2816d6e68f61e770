// SPDX-License-Identifier: MIT
#include "app/hint_state.h"

#include <QCoreApplication>
#include <cstring>

#include "compose/explain/rules.h"
#include "compose/explain/text.h"

namespace zig {

namespace ex = compose::explain;

// Carries a hint from what a step reads to its conclusion, and tells when it no longer fits the
// puzzle. Press builds a Key from the puzzle, asks the explaining solver for one step and keeps
// that step, the exclusions known so far and the solution for later presses. ShowReads and
// ShowConclusion turn the step into the overlay, while Text words the stage held in said_. In
// creation mode the Key leaves tower values at zero, so they cannot end a hint there.
HintState::Key HintState::KeyOf(const PuzzleState& puzzle) {
  Key key;
  key.mode = puzzle.mode == MODE_CREATE ? MODE_CREATE : MODE_ANSWERING;
  key.boardSize = puzzle.boardSize;
  for (Side side : kSides) {
    for (int i = 0; i < puzzle.boardSize; ++i)
      key.clues[SideIndex(side)][i] = SideLines(puzzle, side)[i].clue;
  }
  for (int c = 0; c < puzzle.boardSize && key.mode != MODE_CREATE; ++c) {
    for (int r = 0; r < puzzle.boardSize; ++r) key.values[c][r] = puzzle.cells[c][r].value;
  }
  return key;
}

// KeyOf gives an automatically solved puzzle the same mode as answering, so that mode has to be
// ruled out separately.
bool HintState::Showing(const PuzzleState& puzzle) const {
  return active_ && puzzle.mode != MODE_AUTO_SOLVED && KeyOf(puzzle) == key_;
}

// known_, solution_ and solutionClues_ survive, because Press calls this before setting up each
// new hint and later hints build on them.
void HintState::Clear() {
  active_ = false;
  step_.reset();
  said_ = Said::kNothing;
  overlay_ = {};
}

bool HintState::Press(const PuzzleState& puzzle, const std::atomic<bool>* cancel) {
  const Key key = KeyOf(puzzle);
  if (Showing(puzzle) && step_ && !conclusionShown_) {
    ShowConclusion();
    return true;
  }
  const bool sameClues = known_ && known_->n == puzzle.boardSize && [&] {
    for (Side side : kSides) {
      for (int i = 0; i < puzzle.boardSize; ++i) {
        if (known_->clue[SideIndex(side)][i] != key.clues[SideIndex(side)][i]) return false;
      }
    }
    return true;
  }();
  // Exclusions hold only for the clues they were derived from; a changed tower alone does not
  // discard them.
  if (!sameClues) known_.reset();
  // A third press on the same field: the step shown is now known.
  if (Showing(puzzle) && step_ && conclusionShown_ && known_) ex::ApplyStep(*known_, *step_);

  ex::ExplainOptions options;
  options.useTowers = key.mode != MODE_CREATE;
  options.maxSteps = 1;
  options.cancel = cancel;
  if (known_) {
    options.known = &*known_;
    options.knownTowers = !options.useTowers;
  }
  // The stored solution is matched by clues and board size alone, so placing a tower keeps it
  // usable while changing one clue does not.
  Key clues = key;
  clues.mode = 0;
  std::memset(clues.values, 0, sizeof clues.values);
  if (solution_ && solutionClues_ == clues) options.solution = &*solution_;
  const ex::Explanation explanation = ex::Explain(puzzle, options);
  if (explanation.solution) {
    solution_ = explanation.solution;
    solutionClues_ = clues;
  }
  // The Showing tests above need the old key_ and step_, so the old hint may be dropped only now.
  Clear();
  if (explanation.verdict == ex::Verdict::kCancelled) return false;
  active_ = true;
  conclusionShown_ = false;
  key_ = key;
  switch (explanation.verdict) {
    case ex::Verdict::kMistake: {
      const CellAt cell = *explanation.mistake;
      said_ = Said::kMistake;
      overlay_.outlinedCells.push_back(cell);
      return true;
    }
    case ex::Verdict::kSeveral:
      said_ = Said::kSeveral;
      return true;
    case ex::Verdict::kNone:
      said_ = Said::kNoSolution;
      return true;
    case ex::Verdict::kStuck:
      said_ = Said::kStuck;
      return true;
    default:
      break;
  }
  // The new step is not applied to known_ yet; that waits for the press after its conclusion.
  if (!known_) known_ = explanation.start;
  if (explanation.steps.empty()) {
    said_ = Said::kDone;
    return true;
  }
  step_ = explanation.steps.front();
  ShowReads();
  return true;
}

QString HintState::Text() const {
  // Worded when shown, so that a change of the language shows at once.
  switch (said_) {
    case Said::kNothing:
      break;
    case Said::kMistake: {
      // Press stored this cell together with kMistake. Cells count from 0 and the text from 1, so
      // row 0, column 2 reads 1行3列.
      const CellAt cell = overlay_.outlinedCells.front();
      return QCoreApplication::translate("Hint", "%1行%2列の塔は解と合いません")
          .arg(cell.row + 1)
          .arg(cell.column + 1);
    }
    case Said::kSeveral:
      return QCoreApplication::translate("Hint", "解が複数あるのでヒントはありません");
    case Said::kNoSolution:
      return QCoreApplication::translate("Hint", "解がないのでヒントはありません");
    case Said::kStuck:
      return QCoreApplication::translate("Hint", "この規則ではこれ以上進めません");
    case Said::kDone:
      return QCoreApplication::translate("Hint", "完成しています");
    case Said::kReads:
      return QString::fromStdString(ex::HintRuleText(*step_, ShownLanguage()));
    case Said::kConclusion:
      return QString::fromStdString(ex::HintConclusionText(*step_, ShownLanguage()));
  }
  return {};
}

void HintState::ShowReads() {
  overlay_ = {};
  overlay_.outlinedCells = step_->cells;
  overlay_.outlinedClues = step_->clues;
  said_ = Said::kReads;
}

void HintState::ShowConclusion() {
  conclusionShown_ = true;
  overlay_.places = step_->places;
  // The outlines from ShowReads stay. A step that places a tower shows just the tower, even if it
  // also excludes heights.
  if (step_->places.empty()) overlay_.excludes = step_->excludes;
  said_ = Said::kConclusion;
}

}  // namespace zig
