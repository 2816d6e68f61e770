// SPDX-License-Identifier: MIT
// 問題集を作る: the menu item, and the dialog making booklets from files and
// from the generator, refusing what cannot go in, saving the PDF.
#include "app/book_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <chrono>
#include <filesystem>
#include <optional>

#include "app/command_ids.h"
#include "app/progress_run.h"
#include "app_fixture.h"
#include "io/data_file.h"
#include "io/io_test_support.h"
#include "io/print_file.h"

namespace zig::test {
namespace {

using namespace std::chrono_literals;

// A 4 by 4 puzzle with these clues, by side and position.
PuzzleState FourByFour(std::initializer_list<std::tuple<Side, int, int>> clues) {
  PuzzleState puzzle;
  ResetPuzzle(puzzle);
  puzzle.boardSize = 4;
  for (const auto& [side, index, clue] : clues) {
    // BySide picks the array of the named side, and the index counts from 0 along it: {Side::kTop,
    // 3, 4} puts a clue of 4 in topLines[3]. ResetPuzzle has to run before this, since it would
    // wipe clues set earlier.
    BySide(side, puzzle.topLines, puzzle.bottomLines, puzzle.leftLines, puzzle.rightLines)[index]
        .clue = static_cast<std::int8_t>(clue);
  }
  return puzzle;
}

// The rules picture's example (one solution), the same without its top
// clues (several), and two 4s on top (none).
const PuzzleState kUnique = FourByFour({{Side::kTop, 1, 2},
                                        {Side::kTop, 3, 4},
                                        {Side::kBottom, 0, 3},
                                        {Side::kBottom, 2, 2},
                                        {Side::kLeft, 1, 2},
                                        {Side::kLeft, 2, 3},
                                        {Side::kRight, 1, 2}});
const PuzzleState kSeveral = FourByFour({{Side::kBottom, 0, 3},
                                         {Side::kBottom, 2, 2},
                                         {Side::kLeft, 1, 2},
                                         {Side::kLeft, 2, 3},
                                         {Side::kRight, 1, 2}});
const PuzzleState kNone = FourByFour({{Side::kTop, 0, 4}, {Side::kTop, 1, 4}});

// Lets a progress dialog run until the work is done; answers the rest.
int RunningProgress(QDialog& shown) {
  // The progress dialog is known by its title alone, so a changed title would get a plain Accepted
  // here without being run. Other dialogs are answered without being shown, which keeps a message
  // from blocking the test.
  if (shown.windowTitle() == QStringLiteral("問題集を作成中")) return shown.exec();
  return int(QDialog::Accepted);
}

class BookDialogTest : public AppTest {
 protected:
  void TearDown() override { SetProgressDelay(previousDelay_); }

  // Writes the puzzle through the program's own save code, so the dialog under test reads a real
  // data file. The check is EXPECT because gtest's ASSERT macros need a void function.
  QString Saved(const char* name, const PuzzleState& puzzle) {
    const std::string path = dir_.File(name);
    EXPECT_TRUE(SaveDataFile(puzzle, path).ok);
    return QString::fromStdString(path);
  }

  TempDir dir_;
  // SetProgressDelay returns the delay it replaces, so this one initializer both sets 300 ms for
  // the test and keeps the earlier value for TearDown. The delay outlives the fixture, so without
  // the restore it would leak into later tests.
  std::chrono::milliseconds previousDelay_ = SetProgressDelay(300ms);
};

TEST_F(BookDialogTest, ItsComposerMenuItemOpensTheDialogAndLeavesThePuzzle) {
  const PuzzleState before = thePuzzle;
  DialogRecorder dialogs;
  QAction* action = nullptr;
  // Looks only inside the 作問 menu: the same item under another menu leaves action null and fails
  // the test.
  for (QAction* top : frame().menuBar()->actions()) {
    if (top->text() != QStringLiteral("作問(&K)")) continue;
    for (QAction* item : top->menu()->actions()) {
      if (item->text() == QStringLiteral("問題集を作る(&B)...")) action = item;
    }
  }
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("問題集を作る(&B)..."));
  action->trigger();
  Settle();
  // The whole list is compared, so a message following the cancelled dialog would fail here too.
  EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"問題集を作る"}));
  EXPECT_TRUE(dialogs.seen[0].ownedByFrame);
  EXPECT_TRUE(SameState(before, thePuzzle));
}

// One dialog run from files. A row with puzzles at -1 expects a refusal whose message contains
// `says`; in the other rows `says` is not read.
struct FilesCase {
  const char* name;
  std::vector<QString> files;
  int solutions;          // the index of the solutions box
  int puzzles;            // in the booklet; -1: none made
  const char* says = "";  // in the message when none was made
};

// The same three puzzles are tried under different choices in the solutions box: with index 0 or 1
// a puzzle with several or no solutions stops the booklet, with index 2 all three go in.
TEST_F(BookDialogTest, FilesMakeABookletUnlessAPuzzleHasNotExactlyOneSolution) {
  const QString unique = Saved("unique.zgt", kUnique);
  const QString several = Saved("several.zgt", kSeveral);
  const QString none = Saved("none.zgt", kNone);
  const QString broken = QString::fromStdString(dir_.File("broken.zgt"));
  test::WriteBytes(broken.toStdString(), "not a puzzle");
  const FilesCase cases[] = {
      {"one", {unique}, 0, 1},
      {"several", {unique, several}, 0, -1, "解が複数"},
      {"none", {none, unique}, 1, -1, "解がありません"},
      {"several without solutions", {unique, several, none}, 2, 3},
      {"unreadable", {unique, broken}, 0, -1, "問題が正常に読み込めません"},
      {"empty", {}, 0, -1, "問題がありません"},
  };
  for (const FilesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new dialog for each row, so the files added for one row are not still listed in the next.
    CBookDlg dialog(&frame(), 6, 1);
    QStringList files;
    for (const QString& file : c.files) files << file;
    dialog.AddFiles(files);
    dialog.SolutionsBox().setCurrentIndex(c.solutions);
    DialogRecorder dialogs;
    dialogs.SetAnswer(RunningProgress);
    const std::optional<Booklet> booklet = dialog.MakeBooklet();
    if (c.puzzles < 0) {
      EXPECT_FALSE(booklet);
      // Only the last dialog is looked at, because the progress dialog may or may not have come
      // before the message, depending on whether the work outlasted the delay.
      ASSERT_EQ(dialogs.Kinds().back(), "message");
      EXPECT_TRUE(dialogs.seen.back().text.contains(QString::fromUtf8(c.says)))
          << dialogs.seen.back().text.toStdString();
      continue;
    }
    ASSERT_TRUE(booklet);
    ASSERT_EQ(static_cast<int>(booklet->puzzles.size()), c.puzzles);
    // Puzzles are numbered from 1, so three files give 1, 2 and 3.
    for (int i = 0; i < c.puzzles; ++i) EXPECT_EQ(booklet->puzzles[i].number, i + 1);
    // Holds for each row that makes a booklet, because both list the uniquely solvable puzzle
    // first. Its solution has a 4 in the corner cell.
    EXPECT_TRUE(booklet->puzzles[0].solution.has_value());
    EXPECT_EQ(booklet->puzzles[0].solution->height[0][0], 4);
    EXPECT_EQ(booklet->puzzles[0].level, "推論だけ");
    // Reached only by the row with three puzzles, where entry 1 is the puzzle with several
    // solutions: it is let in, but no solution is stored for it.
    if (c.puzzles > 1) {
      EXPECT_FALSE(booklet->puzzles[1].solution.has_value());
    }
  }
}

// One dialog serves all four steps, and its fields carry over: the later steps change only size,
// grade and time, and keep the seed and count set here. Reordering the steps changes what each one
// generates.
TEST_F(BookDialogTest, GeneratedSetIsSavedAndPrintedAndTimeUpOrStopMakesNone) {
  CBookDlg dialog(&frame(), 6, 1);
  dialog.GenerateButton().setChecked(true);
  dialog.SizeEdit().setText(QStringLiteral("5"));
  dialog.GradeBox().setCurrentIndex(1);
  dialog.CountEdit().setText(QStringLiteral("5"));
  dialog.SeedEdit().setText(QStringLiteral("3"));
  dialog.PaperBox().setCurrentIndex(1);
  const QString pdf = QString::fromStdString(dir_.File("book.pdf"));
  {
    DialogRecorder dialogs;
    dialogs.SetAnswer([&pdf](QDialog& shown) {
      // The file dialog is answered by choosing the path in the scratch folder; whatever else
      // appears goes to RunningProgress, so the generation can finish.
      if (auto* files = qobject_cast<QFileDialog*>(&shown)) {
        files->selectFile(pdf);
        return int(QDialog::Accepted);
      }
      return RunningProgress(shown);
    });
    dialog.OnSavePdf();
    // The save dialog comes last: the set is ready before a path is asked for, and no message
    // follows the saving.
    EXPECT_EQ(dialogs.Kinds().back(), "file-save");
  }
  const std::string bytes = ReadBytes(pdf.toStdString());
  EXPECT_TRUE(IsCompletePdf(bytes));
  // Paper index 1 gives a page of 612 by 792 points, which at 72 points to the inch is 8.5 by 11
  // inches.
  EXPECT_NE(bytes.find("/MediaBox [0 0 612.000000 792.000000]"), std::string::npos);

  // Printed, here into a file: every page of the same booklet.
  const QString printed = QString::fromStdString(dir_.File("printed.pdf"));
  {
    DialogRecorder dialogs;
    dialogs.SetAnswer([&printed](QDialog& shown) {
      // Turning the printer to PDF output before accepting sends the pages to a file, so the test
      // needs no real printer.
      if (auto* print = qobject_cast<QPrintDialog*>(&shown)) {
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(printed);
        return int(QDialog::Accepted);
      }
      return RunningProgress(shown);
    });
    dialog.OnPrint();
    EXPECT_EQ(dialogs.Kinds().back(), "print");
  }
  const std::string printedBytes = ReadBytes(printed.toStdString());
  EXPECT_TRUE(IsCompletePdf(printedBytes));
  auto pageCount = [](const std::string& pdf) {
    int pages = 0;
    // The newline is part of the search text so that the page tree's "/Type /Pages" entry is not
    // counted as a page.
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1)) {
      ++pages;
    }
    return pages;
  };
  EXPECT_EQ(pageCount(printedBytes), pageCount(bytes));
  EXPECT_EQ(pageCount(bytes), 2);

  // Too little time for the set: a message, and no booklet.
  dialog.SizeEdit().setText(QStringLiteral("12"));
  // Size 12 at grade index 3 with 0.01 seconds allowed is meant to run out of time before five
  // puzzles exist.
  dialog.GradeBox().setCurrentIndex(3);
  dialog.TimeEdit().setText(QStringLiteral("0.01"));
  {
    DialogRecorder dialogs;
    dialogs.SetAnswer(RunningProgress);
    EXPECT_FALSE(dialog.MakeBooklet());
    ASSERT_EQ(dialogs.Kinds().back(), "message");
    // Only the start of the message is compared, since what follows can vary with how far the
    // generation got.
    EXPECT_TRUE(dialogs.seen.back().text.startsWith(QStringLiteral("制限時間内に作れたのは")))
        << dialogs.seen.back().text.toStdString();
  }

  // 中止 as soon as the progress shows: no booklet and no message.
  dialog.TimeEdit().setText(QStringLiteral("600"));
  // With no delay the progress dialog comes up at once, so the stop does not depend on how long
  // the work takes.
  SetProgressDelay(0ms);
  DialogRecorder dialogs;
  // Returning Rejected without running the dialog stands for pressing 中止.
  dialogs.SetAnswer([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_FALSE(dialog.MakeBooklet());
  // Exactly one dialog: a stop by the user is silent, unlike running out of time above.
  EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"問題集を作成中"}));
}

}  // namespace
}  // namespace zig::test
