// SPDX-License-Identifier: MIT
// The composer's commands: checking, generating, copying and pasting
// puzzles, undo by key and the live solution count.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>
#include <atomic>
#include <memory>

#include "app/command_ids.h"
#include "app/composer_messages.h"
#include "app/composer_tools.h"
#include "app/generate_dialog.h"
#include "app/modal_runner.h"
#include "app/progress_run.h"
#include "compose/generator.h"
#include "core/mode_buttons.h"
#include "core/press_rules.h"
#include "core/program_title.h"
#include "core/puzzle_clues.h"
#include "io/puzzle_text.h"

namespace zig {
namespace {

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QCoreApplication::translate("Title", kAppTitle), text, QMessageBox::Ok,
                  parent);
  RunModal(box);
}

QString GenerateProgressText(double seconds, int fewest, int refused) {
  QString text = ElapsedText(seconds) + QLatin1Char('\n');
  if (fewest <= 0) {
    text += QCoreApplication::translate("Composer", "解の数: 数えています");
  } else if (fewest >= compose::kGenerateCountCap) {
    text += QCoreApplication::translate("Composer", "解の数の最少: %1 以上").arg(fewest);
  } else {
    text += QCoreApplication::translate("Composer", "解の数の最少: %1").arg(fewest);
  }
  if (refused > 0)
    text += QCoreApplication::translate("Composer", "\n模様のある盤面を除外: %1").arg(refused);
  return text;
}

// A generation ends at its time limit by itself; past this much more, the
// window no longer waits for it and reports the time as up.
constexpr double kGenerateOvertimeSeconds = 0.2;

}  // namespace

void ComposerTools::OnComposeCheck() {
  // The work gets a copy of its own; the window's puzzle takes no input
  // until the check is over.
  const auto puzzle = std::make_shared<const PuzzleState>(thePuzzle);
  const ProgressRun<CheckOutcome> run = RunWithProgress<CheckOutcome>(
      window(), QCoreApplication::translate("Composer", "解の検査中"), ElapsedText,
      [puzzle](const std::atomic<bool>& stop) {
        return CheckPuzzle(*puzzle, compose::Deadline::Never().StoppedBy(&stop));
      });
  if (!run.Finished()) return;
  const CheckOutcome& outcome = run.result;
  const bool several = outcome.examination.verdict == compose::Verdict::kSeveral;
  if (several) {
    checkedStatus_.Set(thePuzzle);
    otherSolution_.Set(outcome.examination.mark);
    services_.RepaintAll();
  } else if (thePuzzle.status == STATUS_OTHER_SOLUTION &&
             outcome.examination.verdict != compose::Verdict::kUnknown) {
    // The message would now say something the clues no longer do; an
    // undecided check says nothing of them.
    checkedStatus_.Clear(thePuzzle);
    otherSolution_.Set(std::nullopt);
    services_.RepaintAll();
  }
  ShowMessage(window(), QMessageBox::Information, CheckMessage(outcome));
}

void ComposerTools::OnComposeGenerate() {
  CGenerateDlg dialog(window(), std::clamp<int>(thePuzzle.boardSize, kMinBoard, kMaxBoard),
                      RandomSeed());
  if (RunModal(dialog) != QDialog::Accepted) return;
  compose::GenerateOptions options = dialog.Options();
  // Written by the work, read by the dialog: shared, since the work may
  // outlive this command once stopped.
  const auto fewest = std::make_shared<std::atomic<int>>(0);
  const auto refused = std::make_shared<std::atomic<int>>(0);
  const ProgressRun<compose::GenerateResult> run = RunWithProgress<compose::GenerateResult>(
      window(), QCoreApplication::translate("Composer", "問題を作成中"),
      [fewest, refused](double seconds) {
        return GenerateProgressText(seconds, fewest->load(), refused->load());
      },
      [options, fewest, refused](const std::atomic<bool>& stop) mutable {
        options.stop = &stop;
        return compose::Generate(options,
                                 [fewest, refused](const compose::GenerateProgress& progress) {
                                   fewest->store(progress.fewestSolutions);
                                   refused->store(progress.tally.patternRefusals);
                                   return true;
                                 });
      },
      options.seconds + kGenerateOvertimeSeconds);
  if (run.end == ProgressEnd::kClosing) return;
  const compose::GenerateResult& result = run.result;
  if (!run.Finished() || result.puzzles.empty()) {
    const int reached = run.Finished() ? result.fewestSolutions : fewest->load();
    const int refusals = run.Finished() ? result.tally.patternRefusals : refused->load();
    ShowMessage(window(), QMessageBox::Information,
                GenerateFailure(run.end == ProgressEnd::kStopped, reached, refusals));
    return;
  }
  StartPuzzleWithClues(thePuzzle, services_, CluesOf(result.puzzles.front().puzzle));
  events_.MarkReplaced();
  // The new puzzle is on show behind its facts.
  ShowMessage(window(), QMessageBox::Information,
              GeneratedMessage(result.puzzles.front(), options.seed));
}

void ComposerTools::OnEditCopy() {
  // From answer mode too: the clues are the puzzle; the towers stay behind.
  QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleUrl(CluesOf(thePuzzle))));
}

void ComposerTools::OnEditPaste() {
  const QString text = QGuiApplication::clipboard()->text();
  const PuzzleTextResult read = ReadPuzzleText(text.toStdString());
  if (read.error != PuzzleTextError::kNone) {
    ShowMessage(window(), QMessageBox::Warning, PasteRefusal(read.error));
    return;
  }
  StartPuzzleWithClues(thePuzzle, services_, read.clues);
  events_.MarkReplaced();
}

void ComposerTools::OnEditUndo() {
  // Only while "1つ戻る" is on show, and then exactly what a press on it does.
  const ModeButtons buttons = ButtonsForMode(thePuzzle.mode);
  PressContext context = parts_.context();
  if (buttons.upper == ButtonAction::kUndo) PressUpperButton(context);
  if (buttons.lower == ButtonAction::kUndo) PressLowerButton(context);
}

void ComposerTools::OnViewLiveCount() {
  liveCount_.SetOn(!liveCount_.On(), thePuzzle);
  parts_.settingsChanged();
  parts_.view.update();
}

}  // namespace zig
