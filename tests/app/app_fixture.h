// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/modal_runner.h"
#include "app/zigguret_app.h"
#include "app/zigguret_view.h"
#include "core/puzzle_state.h"
#include "core/sides.h"
#include "tests/core/rules_example.h"

namespace zig::test {

// Kana, kanji, half-width kana and full-width forms: an English screen
// holds none.
inline bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return japanese.match(text).hasMatch();
}

// What a modal dialog looked like when the program opened it.
struct SeenDialog {
  std::string kind;  // "file-open", "file-save", "message", "print", "preview", "page-setup", or
                     // the dialog's window title
  QString filter;    // file dialogs: the one name filter
  QString suffix;    // file dialogs: the default suffix
  bool confirmsOverwrite = false;
  QString text;  // message boxes: the text
  bool ownedByFrame = false;
};

inline std::string KindOf(QDialog& dialog) {
  if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
    return files->acceptMode() == QFileDialog::AcceptSave ? "file-save" : "file-open";
  }
  if (qobject_cast<QMessageBox*>(&dialog)) return "message";
  const QByteArray className = dialog.metaObject()->className();
  if (className == "QPrintDialog" || className == "QUnixPrintDialog") return "print";
  if (className == "QPrintPreviewDialog") return "preview";
  if (className == "QPageSetupDialog" || className == "QUnixPageSetupDialog") return "page-setup";
  return dialog.windowTitle().toStdString();
}

// Stands in for the user at every modal dialog: records it, then lets the
// test's answer decide the result (by default every dialog is cancelled).
class DialogRecorder {
 public:
  using Answer = std::function<int(QDialog&)>;

  DialogRecorder() {
    previous_ = SetModalRunner([this](QDialog& dialog) { return Handle(dialog); });
  }
  ~DialogRecorder() { SetModalRunner(previous_); }
  DialogRecorder(const DialogRecorder&) = delete;
  DialogRecorder& operator=(const DialogRecorder&) = delete;

  void SetAnswer(Answer answer) { answer_ = std::move(answer); }

  // Answers file dialogs with this path (typed into the name field).
  void AnswerFilesWith(const QString& path) {
    answer_ = [path](QDialog& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (files == nullptr) return int(QDialog::Rejected);
      files->selectFile(path);
      return int(QDialog::Accepted);
    };
  }

  std::vector<SeenDialog> seen;

  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const SeenDialog& dialog : seen) kinds.push_back(dialog.kind);
    return kinds;
  }

 private:
  int Handle(QDialog& dialog) {
    SeenDialog record;
    record.kind = KindOf(dialog);
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      record.filter = files->nameFilters().join(QLatin1Char(';'));
      record.suffix = files->defaultSuffix();
      record.confirmsOverwrite = files->acceptMode() == QFileDialog::AcceptSave &&
                                 !files->testOption(QFileDialog::DontConfirmOverwrite);
    }
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) record.text = box->text();
    record.ownedByFrame = dialog.parentWidget() == CZigguretApp::Instance().MainFrame();
    seen.push_back(record);
    return answer_ ? answer_(dialog) : int(QDialog::Rejected);
  }

  ModalRunner previous_;
  Answer answer_;
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
  ~PaintCounter() override { widget_.removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == &widget_ && event->type() == QEvent::Paint) ++count;
    return false;
  }

 private:
  QWidget& widget_;
};

// The real frame and view with a fresh puzzle, painted once, so every test
// starts from the program's start-up picture (N = 6, creation mode).
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    thePuzzle = PuzzleState{};
    // The player's additions start hidden and at their defaults.
    PlayerSession& player = view().Player();
    player.Restart();
    player.SetShowMistakes(false);
    player.SetAnnounceSolved(false);
    player.SetNotesAutoClear(true);
    view().ShowSettingChecks();  // the menu's marks as the settings now stand
    frame().show();
    frame().activateWindow();
    frame().View().repaint();
    Settle();
  }

  static CMainFrame& frame() { return *CZigguretApp::Instance().MainFrame(); }
  static CZigguretView& view() { return frame().View(); }

  // Lets queued work (window resizes, repaints) happen.
  static void Settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  static void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&view(), button, Qt::NoModifier, QPoint(x, y));
    Settle();
  }

  static QSize OuterSize() { return frame().frameGeometry().size(); }

  // Lets the searches whose results the window shows (the other-solution
  // mark, the live count) finish and be painted. However long a busy
  // machine takes; the test's own time limit catches a search that hangs.
  static void SettleBackgroundWork() {
    while (view().BackgroundWorkRunning()) QTest::qWait(5);
    Settle();
  }

  // The view as it is on screen once its searches have finished.
  static QImage ViewPicture() {
    SettleBackgroundWork();
    return view().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  static bool SameState(const PuzzleState& a, const PuzzleState& b) {
    return std::memcmp(&a, &b, sizeof(PuzzleState)) == 0;
  }
};

// A puzzle in the middle of an answer, so that any stray change shows.
inline void PutPuzzleInAnswerMode() {
  thePuzzle.boardSize = 5;
  thePuzzle.topLines[1].clue = 3;
  thePuzzle.leftLines[4].clue = 2;
  thePuzzle.rightLines[4].clue = 2;
  thePuzzle.mode = MODE_ANSWERING;
  thePuzzle.cells[0][0].value = 2;
  thePuzzle.cells[3][1].value = 5;
  thePuzzle.historyLength = 2;
  thePuzzle.historyColumn[1] = 3;
  thePuzzle.historyRow[1] = 1;
  thePuzzle.selectedNumber = 5;
}

// The 4 by 4 example of the rules, clues only, in the given mode.
inline void PutRulesExampleIn(int mode) {
  const PuzzleState example = RulesExample();
  thePuzzle.boardSize = example.boardSize;
  for (Side side : kSides) {
    for (int i = 0; i < example.boardSize; ++i) {
      SideLines(thePuzzle, side)[i].clue = SideLines(example, side)[i].clue;
    }
  }
  thePuzzle.mode = static_cast<std::int8_t>(mode);
}

}  // namespace zig::test
