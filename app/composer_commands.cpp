// The composer's commands of the view: checking, generating, copying and
// pasting puzzles, undo by key and the live solution count.
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>
#include <atomic>
#include <memory>

#include "app/command_ids.h"
#include "app/composer_messages.h"
#include "app/generate_dialog.h"
#include "app/menu_resources.h"
#include "app/modal_runner.h"
#include "app/progress_run.h"
#include "app/zigguret_view.h"
#include "compose/generator.h"
#include "core/mode_buttons.h"
#include "core/press_rules.h"
#include "core/program_title.h"
#include "core/puzzle_clues.h"
#include "io/puzzle_text.h"

namespace zig {
namespace {

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok, parent);
  RunModal(box);
}

QString GenerateProgressText(double seconds, int fewest) {
  QString text = ElapsedText(seconds) + QLatin1Char('\n');
  if (fewest <= 0) return text + QStringLiteral("解の数: 数えています");
  if (fewest >= compose::kGenerateCountCap) {
    return text + QStringLiteral("解の数の最少: %1 以上").arg(fewest);
  }
  return text + QStringLiteral("解の数の最少: %1").arg(fewest);
}

}  // namespace

void CZigguretView::OnComposeCheck() {
  // The work gets a copy of its own; the window's puzzle takes no input
  // until the check is over.
  const auto puzzle = std::make_shared<const PuzzleState>(thePuzzle);
  CheckOutcome outcome;
  const bool finished = RunWithProgress(
      window(), QStringLiteral("解の検査中"), ElapsedText, [&](const std::atomic<bool>& stop) {
        outcome = CheckPuzzle(*puzzle, compose::Deadline::Never().StoppedBy(&stop));
      });
  if (!finished) return;
  const bool several = outcome.examination.verdict == compose::Verdict::kSeveral;
  if (several) {
    thePuzzle.status = STATUS_OTHER_SOLUTION;
    otherSolution_.Set(thePuzzle, outcome.examination.mark);
    services_.RepaintAll();
  } else if (thePuzzle.status == STATUS_OTHER_SOLUTION &&
             outcome.examination.verdict != compose::Verdict::kUnknown) {
    // The message would now say something the clues no longer do; an
    // undecided check says nothing of them.
    thePuzzle.status = STATUS_NONE;
    otherSolution_.Set(thePuzzle, std::nullopt);
    services_.RepaintAll();
  }
  ShowMessage(window(), QMessageBox::Information, CheckMessage(outcome));
}

void CZigguretView::OnComposeGenerate() {
  CGenerateDlg dialog(window(), std::clamp<int>(thePuzzle.boardSize, kMinBoard, kMaxBoard),
                      RandomSeed());
  if (RunModal(dialog) != QDialog::Accepted) return;
  compose::GenerateOptions options = dialog.Options();
  std::atomic<int> fewest{0};
  compose::GenerateResult result;
  const bool finished = RunWithProgress(
      window(), QStringLiteral("問題を作成中"),
      [&fewest](double seconds) { return GenerateProgressText(seconds, fewest.load()); },
      [&](const std::atomic<bool>& stop) {
        options.stop = &stop;
        result = compose::Generate(options, [&fewest](const compose::GenerateProgress& progress) {
          fewest.store(progress.fewestSolutions);
          return true;
        });
      });
  if (!finished || result.puzzles.empty()) {
    const int reached = finished ? result.fewestSolutions : fewest.load();
    ShowMessage(window(), QMessageBox::Information, GenerateFailure(!finished, reached));
    return;
  }
  StartPuzzleWithClues(thePuzzle, services_, CluesOf(result.puzzles.front().puzzle));
  otherSolution_.Update(thePuzzle);
  OnPuzzleReplaced();
}

void CZigguretView::OnEditCopy() {
  // From answer mode too: the clues are the puzzle; the towers stay behind.
  QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleUrl(CluesOf(thePuzzle))));
}

void CZigguretView::OnEditPaste() {
  const QString text = QGuiApplication::clipboard()->text();
  const PuzzleTextResult read = ReadPuzzleText(text.toStdString());
  if (read.error != PuzzleTextError::kNone) {
    ShowMessage(window(), QMessageBox::Warning, PasteRefusal(read.error));
    return;
  }
  StartPuzzleWithClues(thePuzzle, services_, read.clues);
  otherSolution_.Update(thePuzzle);
  OnPuzzleReplaced();
}

void CZigguretView::OnEditUndo() {
  // Only while "1つ戻る" is on show, and then exactly what a press on it does.
  const ModeButtons buttons = ButtonsForMode(thePuzzle.mode);
  PressContext context = Context();
  if (buttons.upper == ButtonAction::kUndo) PressUpperButton(context);
  if (buttons.lower == ButtonAction::kUndo) PressLowerButton(context);
}

void CZigguretView::OnViewLiveCount() {
  liveCount_.SetOn(!liveCount_.On(), thePuzzle);
  ShowComposerChoices();
  update();
}

bool CZigguretView::BackgroundWorkRunning() const {
  return otherSolution_.Searching() || liveCount_.Counting();
}

void CZigguretView::ShowComposerChoices() {
  auto* frame = qobject_cast<QMainWindow*>(window());
  if (frame != nullptr) SetMenuChecked(*frame->menuBar(), ID_VIEW_LIVE_COUNT, liveCount_.On());
}

}  // namespace zig
