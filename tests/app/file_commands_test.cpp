// SPDX-License-Identifier: MIT
// The data file, text export and print commands behind their dialogs.
#include <QAbstractButton>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <utility>

#include "app/command_ids.h"
#include "app_fixture.h"
#include "io/data_file.h"
#include "io/small_disk.h"
#include "io/text_export.h"
#include "ui/render_board.h"

namespace zig::test {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Drives the open, save, text export, print and preview commands and checks the files they leave
// and the puzzle they share through thePuzzle. A DialogRecorder plays the user: a test gives it a
// path or an answer function, sends a command to the frame, then reads which dialogs appeared.
// Expected bytes come from EncodeDataFile and PuzzleSheetBytes, expected pictures from
// RenderBoardImage. The recorder must exist before the command is sent, and a state to compare
// with must be copied before it too. Cases that need a small mounted disk are left out where
// mounting is not permitted.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileCommandsTest : public AppTest {
 protected:
  // A fatal failure here keeps the test body from running, so no test writes to paths built from
  // an invalid folder.
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
  }

  QString InDir(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

  // Runs a command with file dialogs answered by `path`.
  static std::vector<SeenDialog> RunWithFile(int command, const QString& path) {
    // The recorder lives only for this one command; its list is returned as a copy, so callers can
    // read it after the recorder is gone.
    DialogRecorder dialogs;
    dialogs.AnswerFilesWith(path);
    frame().OnCommand(command);
    Settle();
    return dialogs.seen;
  }

  // One folder for each test object, deleted with its contents when the test ends, so files of one
  // test do not reach the next.
  QTemporaryDir dir_;
};

TEST_F(FileCommandsTest, SavedPuzzleLoadsBackWithModeHistoryAndWindowSize) {
  PutPuzzleInAnswerMode();
  view().repaint();
  Settle();
  // Encoded after the repaint has settled, so the record compared later is that of a puzzle
  // already drawn.
  const std::string saved = EncodeRecord(thePuzzle);

  // A typed name without an extension gets ".zgt".
  RunWithFile(ID_FILE_SAVE_AS, InDir("game"));
  ASSERT_TRUE(QFile::exists(InDir("game.zgt")));
  EXPECT_EQ(FileBytes(InDir("game.zgt")).toStdString(), EncodeDataFile(thePuzzle));

  thePuzzle = PuzzleState{};
  view().repaint();
  Settle();
  // The default board gives 24 * 6 + 320 = 464 by 24 * 6 + 240 = 384. Checking this first shows
  // that the size found after the load comes from the load and not from the earlier puzzle.
  ASSERT_EQ(OuterSize(), QSize(464, 384));

  RunWithFile(ID_FILE_OPEN, InDir("game.zgt"));
  EXPECT_EQ(EncodeRecord(thePuzzle), saved);
  EXPECT_EQ(thePuzzle.mode, MODE_ANSWERING);
  EXPECT_EQ(thePuzzle.resizePending, 0);
  // The saved board has five cells a side, so the window must become 440 by 360.
  EXPECT_EQ(OuterSize(), QSize(24 * 5 + 320, 24 * 5 + 240));
  EXPECT_EQ(frame().windowTitle(), QStringLiteral("簡易ジグレットパズル"));
  const QImage picture = ViewPicture();
  // The rendered board is brought to the same pixel format and cut to the view's size, since
  // images of different sizes never compare equal.
  EXPECT_EQ(picture, RenderBoardImage(thePuzzle)
                         .convertToFormat(QImage::Format_RGB32)
                         .copy(0, 0, picture.width(), picture.height()));
}

TEST_F(FileCommandsTest, UnreadableFileShowsTheReadErrorAndKeepsThePuzzle) {
  PutPuzzleInAnswerMode();
  view().repaint();
  Settle();
  for (const char* content : {"", "not a puzzle", "\x1a"}) {
    SCOPED_TRACE(content);
    const QString path = InDir("bad.zgt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    // Cleared in each round, otherwise the error left by the previous content would satisfy the
    // check even if this load set nothing.
    thePuzzle.status = STATUS_NONE;
    PuzzleState expected = thePuzzle;
    expected.status = STATUS_READ_ERROR;

    PaintCounter paints(view());
    RunWithFile(ID_FILE_OPEN, path);
    EXPECT_EQ(thePuzzle.status, STATUS_READ_ERROR);
    EXPECT_EQ(EncodeRecord(thePuzzle), EncodeRecord(expected));
    // The error is only seen on the status line, so the view must have been painted again.
    EXPECT_GT(paints.count, 0);
  }
}

// The load dialog lets any typed name through, as the load itself says what
// went wrong: a name that does not exist ends in the read-error status line,
// with no box of the dialog's own.
TEST_F(FileCommandsTest, TypedNameThatDoesNotExistEndsInTheReadError) {
  PutPuzzleInAnswerMode();
  PuzzleState expected = thePuzzle;
  expected.status = STATUS_READ_ERROR;
  QStringList dialogBoxes;
  DialogRecorder dialogs;
  dialogs.SetAnswer([&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files == nullptr) return int(QDialog::Rejected);
    files->selectFile(InDir("missing.zgt"));
    // Closes a box the dialog may open while it checks the name.
    QTimer::singleShot(0, files, [&dialogBoxes] {
      // The timer is queued before accept is called. Should the dialog open a box, the timer fires
      // inside that box's own event loop and closes it, so the test cannot hang; without a box it
      // finds nothing to close.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        dialogBoxes << box->text();
        box->reject();
      }
    });
    // As its own button does, checks included.
    QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
    // accept ran without exec, so the outcome is read from the dialog: Accepted if the name passed
    // its checks, or still the initial 0, which is Rejected, if they refused it.
    return files->result();
  });
  frame().OnCommand(ID_FILE_OPEN);
  Settle();
  EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"file-open"});
  EXPECT_TRUE(dialogBoxes.isEmpty()) << dialogBoxes.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(thePuzzle.status, STATUS_READ_ERROR);
  EXPECT_TRUE(EncodeRecord(thePuzzle) == EncodeRecord(expected)) << "only the status changes";
}

// After "はい" to the overwrite question the main window is active again and
// takes keys without a click first.
TEST_F(FileCommandsTest, MainWindowTakesKeysAfterTheOverwriteQuestion) {
  const QString path = InDir("game.zgt");
  // The file must exist beforehand, or the dialog would have no reason to ask about overwriting.
  WriteBytes(path.toStdString(), "an older puzzle");
  frame().activateWindow();
  Settle();
  QStringList questions;
  QTimer answerYes;  // the user, at the question the dialog asks itself
  QObject::connect(&answerYes, &QTimer::timeout, [&questions] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // While the file dialog itself is the active modal widget the cast gives null, and the timer
    // simply tries again at its next tick.
    if (box == nullptr || box->button(QMessageBox::Yes) == nullptr) return;
    // The text is noted before the click, because the click closes the box.
    questions << box->text();
    box->button(QMessageBox::Yes)->click();
  });
  // Started before the command, since OnCommand does not return until the dialog is done. It
  // repeats every 20 milliseconds because the moment of the question is not known.
  answerYes.start(20);
  {
    // The inner block ends this recorder before the second one below is made.
    DialogRecorder dialogs;
    dialogs.SetAnswer([&](QDialog& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (files == nullptr) return int(QDialog::Rejected);
      files->selectFile(path);
      QTimer::singleShot(
          20, files, [files] { QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection); });
      // Here the dialog really runs, unlike in the other tests: the timers need its event loop,
      // and window activation changes hands as it does for a user.
      return dialog.exec();
    });
    frame().OnCommand(ID_FILE_SAVE_AS);
    Settle();
  }
  // Stopped before the checks, so that it cannot press a button in any later box.
  answerYes.stop();
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(FileBytes(path).toStdString(), EncodeDataFile(thePuzzle));

  EXPECT_EQ(QApplication::activeWindow(), &frame());
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->window(), &frame());
  DialogRecorder dialogs;  // cancels
  // The key goes to whichever widget has the focus, not to a chosen one, so a focus left in the
  // wrong place would make the shortcut fail.
  QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"file-open"});
}

TEST_F(FileCommandsTest, CancelledDialogsChangeAndWriteNothing) {
  PutPuzzleInAnswerMode();
  view().repaint();
  Settle();
  const PuzzleState before = thePuzzle;
  // Counting starts after the first paint has settled, so the zero expected below covers the
  // cancelled commands alone.
  PaintCounter paints(view());
  // Plain save is in the list because it opens a dialog here as well, and cancelling that must
  // write nothing either.
  for (int command : {ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_FILE_SAVE_TEXT, ID_FILE_SAVE}) {
    DialogRecorder dialogs;  // cancels
    frame().OnCommand(command);
    Settle();
    EXPECT_EQ(dialogs.seen.size(), 1u);
  }
  EXPECT_TRUE(SameState(before, thePuzzle));
  EXPECT_EQ(paints.count, 0);
  // The folder must be wholly empty, which also rules out a leftover temporary file.
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

// The box names the file and, in Japanese, the reason.
TEST_F(FileCommandsTest, FailedWritesAreReportedNamingTheFile) {
  PutPuzzleInAnswerMode();
  const PuzzleState before = thePuzzle;
  SmallDisk fullDisk;
  fullDisk.FillLeaving(0);
  SmallDisk readOnlyDisk("64k", MS_RDONLY);
  // A folder occupies the very name the save will use once the extension is added: "taken" becomes
  // "taken.zgt" or "taken.txt".
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("taken.zgt")));
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("taken.txt")));
  struct Case {
    QString folder;
    const char* name;  // the dialog adds the extension
    const char* reason;
    bool needsDisk = false;
  };
  const Case cases[] = {
      {InDir("no-such-folder"), "puzzle", "保存先のフォルダがありません。"},
      {dir_.path(), "taken", "同じ名前のフォルダがあります。"},
      {QString::fromStdString(fullDisk.path()), "puzzle", "ディスクの空きが足りません。", true},
      {QString::fromStdString(readOnlyDisk.path()), "puzzle",
       "読み取り専用のファイルシステムです。", true},
      {QStringLiteral("/proc/self"), "puzzle", "書き込みが許可されていません。"},
  };
  for (const Case& c : cases) {
    if (c.needsDisk && !fullDisk.mounted()) continue;  // mounting is not permitted here
    for (const auto& [command, extension] :
         {std::pair{ID_FILE_SAVE_AS, ".zgt"}, std::pair{ID_FILE_SAVE_TEXT, ".txt"}}) {
      const QString path = c.folder + QLatin1Char('/') + QString::fromUtf8(c.name);
      SCOPED_TRACE(path.toStdString() + extension);
      const std::vector<SeenDialog> seen = RunWithFile(command, path);
      // The file dialog comes first and the error box second; a fatal check, as seen[1] is read
      // next.
      ASSERT_EQ(seen.size(), 2u);
      EXPECT_EQ(seen[1].kind, "message");
      const std::string text = seen[1].text.toStdString();
      // The message must name the file with the added extension, not the name as typed.
      EXPECT_NE(text.find(path.toStdString() + extension + " に保存できませんでした。\n"),
                std::string::npos)
          << text;
      // The newline put before the reason makes it a whole last line, so a longer sentence that
      // merely ends alike does not pass.
      EXPECT_TRUE(text.ends_with(std::string("\n") + c.reason)) << text;
      EXPECT_TRUE(seen[1].ownedByFrame);
    }
  }
  EXPECT_TRUE(SameState(before, thePuzzle));
}

TEST_F(FileCommandsTest, TextExportWritesTheSheetAndChangesNothing) {
  PutPuzzleInAnswerMode();
  view().repaint();
  Settle();
  const PuzzleState before = thePuzzle;
  const std::vector<SeenDialog> seen = RunWithFile(ID_FILE_SAVE_TEXT, InDir("sheet"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(FileBytes(InDir("sheet.txt")).toStdString(), PuzzleSheetBytes(thePuzzle));
  EXPECT_TRUE(SameState(before, thePuzzle));
}

TEST_F(FileCommandsTest, PrintDrawsOnePageOrNothingWhenCancelled) {
  PutPuzzleInAnswerMode();
  const QString pdf = InDir("page.pdf");
  DialogRecorder dialogs;
  dialogs.SetAnswer([&](QDialog& dialog) {
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    if (print == nullptr) return int(QDialog::Rejected);
    // Printing into a PDF file in the scratch folder makes the test independent of any installed
    // printer.
    print->printer()->setOutputFormat(QPrinter::PdfFormat);
    print->printer()->setOutputFileName(pdf);
    return int(QDialog::Accepted);
  });
  frame().OnCommand(ID_FILE_PRINT);
  ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"print"});
  const QByteArray bytes = FileBytes(pdf);
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The line end is part of the pattern so that the "/Type /Pages" entry of the page tree is not
  // counted as a page.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);

  // The first page is removed, so a file found after the cancelled command could only come from
  // that command.
  QFile::remove(pdf);
  dialogs.SetAnswer([](QDialog&) { return int(QDialog::Rejected); });
  frame().OnCommand(ID_FILE_PRINT);
  EXPECT_FALSE(QFile::exists(pdf));
}

// A page printed to a file keeps the promise of a save: when it cannot be
// written whole, the old file stays and a message box names the file.
TEST_F(FileCommandsTest, FailedPrintToAFileKeepsTheOldFileAndIsReported) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  const QString onFullDisk = QString::fromStdString(disk.File("page.pdf"));
  WriteBytes(disk.File("page.pdf"), "the page printed before");
  // The old page is written while there is still room, and only then is the disk filled. The test
  // counts on 4096 bytes being too few for the new page.
  disk.FillLeaving(4096);
  PutPuzzleInAnswerMode();
  const PuzzleState before = thePuzzle;

  // On Linux /dev/full accepts being opened and fails each write with a full disk error, so it
  // covers a target that is not a regular file.
  for (const QString& pdf : {onFullDisk, QStringLiteral("/dev/full")}) {
    SCOPED_TRACE(pdf.toStdString());
    DialogRecorder dialogs;
    dialogs.SetAnswer([&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      // This branch answers the message box that follows the failed print.
      if (print == nullptr) return int(QDialog::Accepted);
      print->printer()->setOutputFormat(QPrinter::PdfFormat);
      print->printer()->setOutputFileName(pdf);
      return int(QDialog::Accepted);
    });
    frame().OnCommand(ID_FILE_PRINT);
    Settle();
    ASSERT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "message"}));
    EXPECT_TRUE(dialogs.seen[1].text.startsWith(pdf + QStringLiteral(" に保存できませんでした。")))
        << dialogs.seen[1].text.toStdString();
    EXPECT_TRUE(dialogs.seen[1].ownedByFrame);
  }
  EXPECT_EQ(ReadBytes(disk.File("page.pdf")), "the page printed before");
  EXPECT_TRUE(SameState(before, thePuzzle));
}

// A printer that cannot take the page is reported too.
TEST_F(FileCommandsTest, PrinterThatCannotStartIsReported) {
  DialogRecorder dialogs;
  dialogs.SetAnswer([&](QDialog& dialog) {
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    if (print == nullptr) return int(QDialog::Accepted);
    print->printer()->setOutputFileName(QString());
    print->printer()->setOutputFormat(QPrinter::NativeFormat);
    print->printer()->setPrinterName(QStringLiteral("no-such-printer"));
    return int(QDialog::Accepted);
  });
  frame().OnCommand(ID_FILE_PRINT);
  Settle();
  ASSERT_EQ(dialogs.Kinds(), (std::vector<std::string>{"print", "message"}));
  EXPECT_TRUE(dialogs.seen[1].text.contains(QStringLiteral("印刷できませんでした。")))
      << dialogs.seen[1].text.toStdString();
}

TEST_F(FileCommandsTest, PreviewShowsOnePage) {
  PutPuzzleInAnswerMode();
  // Stays at -1 if no preview widget is found, which tells that case apart from a preview of zero
  // pages.
  int pages = -1;
  DialogRecorder dialogs;
  dialogs.SetAnswer([&](QDialog& dialog) {
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
      // The dialog is never run, so the pages are generated here explicitly before they are
      // counted.
      preview->updatePreview();
      pages = preview->pageCount();
    }
    return int(QDialog::Rejected);
  });
  frame().OnCommand(ID_FILE_PRINT_PREVIEW);
  EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"preview"});
  EXPECT_EQ(pages, 1);
}

// A loaded puzzle with the other-solution status circles the cell that two
// solutions fill differently, only while its clues have more than one
// solution and are the clues the marks were found for.
TEST_F(FileCommandsTest, OtherSolutionStatusCirclesTheOpenCell) {
  auto CountRed = [](const QImage& image) {
    int red = 0;
    // The 4 by 4 field with a pixel to spare; the red button lies beyond it.
    for (int y = 99; y < 198; ++y) {
      // The field starts at (80, 100). Four cells of 24 pixels and the closing line make 97, and
      // one spare pixel on each side makes 99: x from 79 to 177, y from 99 to 197. Each pure red
      // pixel adds one.
      for (int x = 79; x < 178; ++x) red += image.pixel(x, y) == qRgb(255, 0, 0);
    }
    return red;
  };
  // Clues run left to right or top to bottom, with 0 for no clue. In the last case a 4 above both
  // of the first two columns would force 1, 2, 3, 4 down each, putting equal heights side by side
  // in every row, so no solution exists.
  struct Case {
    const char* name;
    int top[4];
    int bottom[4];
    int left[4];
    int right[4];
    bool circled;
  } const cases[] = {
      {"two solutions", {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
      {"one solution", {0, 2, 0, 4}, {3, 0, 2, 0}, {0, 2, 3, 0}, {0, 2, 0, 0}, false},
      {"no solution", {4, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    PuzzleState puzzle{};
    ResetPuzzle(puzzle);
    puzzle.boardSize = 4;
    puzzle.paintPhase = 2;
    // All three files carry this status, so any difference in the picture comes from the clues
    // alone.
    puzzle.status = STATUS_OTHER_SOLUTION;
    for (int i = 0; i < 4; ++i) {
      puzzle.topLines[i].clue = static_cast<std::int8_t>(c.top[i]);
      puzzle.bottomLines[i].clue = static_cast<std::int8_t>(c.bottom[i]);
      puzzle.leftLines[i].clue = static_cast<std::int8_t>(c.left[i]);
      puzzle.rightLines[i].clue = static_cast<std::int8_t>(c.right[i]);
    }
    const QString path = InDir("other.zgt");
    // Written directly and not through the save dialog, so the view meets this puzzle only by
    // loading it.
    ASSERT_TRUE(SaveDataFile(puzzle, path.toStdString()).ok);
    RunWithFile(ID_FILE_OPEN, path);
    // The status must survive the load in every case; the circle may be missing only because of
    // the clues.
    ASSERT_EQ(thePuzzle.status, STATUS_OTHER_SOLUTION) << c.name;
    // More than 40 red pixels counts as a circle. Comparing that result with c.circled checks both
    // its presence and its absence.
    EXPECT_EQ(CountRed(ViewPicture()) > 40, c.circled) << c.name;
    if (!c.circled) continue;
    // A clue edited after the load: the marks belong to other clues now.
    thePuzzle.selectedNumber = 1;
    // The point is (214, 184). The field ends at x = 176 and its last row runs from 172 to 196, so
    // the click lands on the clue to the right of the bottom row, as the next check confirms.
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(24 * 4 + 118, 112 + 24 * 3));
    ASSERT_EQ(thePuzzle.rightLines[3].clue, 1) << c.name;
    EXPECT_EQ(CountRed(ViewPicture()), 0) << c.name;
  }
}

}  // namespace
}  // namespace zig::test
