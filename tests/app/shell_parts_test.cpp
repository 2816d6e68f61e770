// SPDX-License-Identifier: MIT
// Parts of the shell that stand on their own: dialog units, the dialogs'
// fixed content, the recent-file list and the command line.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <sstream>

#include "app/command_ids.h"
#include "app/dialog_templates.h"
#include "app/help_dialogs.h"
#include "app/info_options.h"
#include "app/recent_files.h"
#include "app/size_dialog.h"
#include "app/wait_cursor.h"
#include "app_fixture.h"
#include "io/data_file.h"
#include "ui/render_board.h"

namespace zig::test {
namespace {

TEST(DialogUnitsTest, ScaleByTheFontAndRoundToNearest) {
  const DialogUnits units(6, 13);  // quarter of 6 across, eighth of 13 down
  EXPECT_EQ(units.ToPixelsX(86), 129);
  EXPECT_EQ(units.ToPixelsY(43), 70);  // 69.875
  EXPECT_EQ(units.ToPixelsX(1), 2);    // 1.5 rounds up
  EXPECT_EQ(units.ToPixelsY(3), 5);    // 4.875
  // A control's far edges are placed like its near ones, so neighbours that
  // meet in dialog units meet in pixels.
  EXPECT_EQ(units.ToPixels(11, 24, 26, 14), QRect(17, 39, 39, 23));
  EXPECT_EQ(units.ToPixels(37, 24, 10, 14).left(), units.ToPixels(11, 24, 26, 14).right() + 1);
}

std::vector<QString> LabelTexts(const QDialog& dialog) {
  std::vector<QString> texts;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->pixmap().isNull()) texts.push_back(label->text());
  }
  return texts;
}

TEST(HelpDialogTest, BlanksBeforeTheColonsAreKept) {
  const std::vector<QString> create = LabelTexts(CCreateHelpDlg());
  ASSERT_EQ(create.size(), 5u);
  EXPECT_EQ(create[0], QStringLiteral("マウス左クリック ：外側から見えるビル数をセットします．"));
  EXPECT_EQ(create[3],
            QStringLiteral("「全クリア」\u3000\u3000\u3000\u3000：全てのビル数をクリアします．"));
  EXPECT_EQ(create[4], QStringLiteral("「解答モードへ」\u3000：解答モードへ移行します．"));
  const std::vector<QString> answer = LabelTexts(CAnswerHelpDlg());
  ASSERT_EQ(answer.size(), 7u);
  EXPECT_EQ(answer[3],
            QStringLiteral("「一つ戻る」   \u3000\u3000：セットしたビルを一つ戻します．"));
  EXPECT_EQ(answer[4], QStringLiteral("「最初に戻る」  \u3000：解答モードの初期状態に戻ります．"));
  EXPECT_EQ(answer[5], QStringLiteral("「自動解答」  \u3000\u3000：自動解答を行います．"));
  EXPECT_EQ(answer[6], QStringLiteral("「作製モードへ」 ：作製モードへ移行します．"));
}

// A text that wraps into a line below its control, or runs past the edge of
// the dialog, is not read by anybody.
TEST(HelpDialogTest, EveryTextIsShownWhole) {
  const CAboutDlg about;
  const CRuleDlg rules;
  const CCreateHelpDlg create;
  const CAnswerHelpDlg answer;
  const CSizeDlg size;
  for (const TemplateDialog* dialog :
       std::initializer_list<const TemplateDialog*>{&about, &rules, &create, &answer, &size}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
      EXPECT_TRUE(dialog->rect().contains(control->geometry()));
      auto* label = qobject_cast<QLabel*>(control);
      if (label == nullptr || !label->pixmap().isNull()) continue;
      SCOPED_TRACE(label->text().toStdString());
      if (label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
      } else {
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_GE(label->height(), label->fontMetrics().height());
      }
    }
  }
}

TEST(HelpDialogTest, PicturesKeepTheirOwnSize) {
  const CRuleDlg rules;
  const CAboutDlg about;
  const DialogUnits units(rules.font());
  const auto picture = [](const QDialog& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) return label;
    }
    return static_cast<QLabel*>(nullptr);
  };
  QLabel* example = picture(rules);
  ASSERT_NE(example, nullptr);
  EXPECT_EQ(example->pixmap().size(), QSize(192, 77));
  EXPECT_EQ(example->geometry(), QRect(units.ToPixelsX(9), units.ToPixelsY(105), 192, 77));
  EXPECT_FALSE(example->hasScaledContents());
  QLabel* icon = picture(about);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->size(), QSize(32, 32));
  EXPECT_EQ(LabelTexts(about),
            std::vector<QString>{QStringLiteral("簡易ジグレットパズル Ver 1.8")});
  EXPECT_EQ(about.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
}

// On X11 Qt appends an application display name to the title of every
// window whose title differs from it, so the size dialog would be titled
// "サイズ変更 — 簡易ジグレットパズル". The titles must reach the window
// system exactly as the program sets them.
TEST(WindowTitleTest, NoDisplayNameIsAddedToTheTitles) {
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
}

// What the cursor looked like while the solver ran: the solver itself paints
// nothing, so this is all a user sees of a long solve.
std::vector<Qt::CursorShape> cursorsSeenBySolver;

void CursorProbeSolver(PuzzleState& puzzle) {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  cursorsSeenBySolver.push_back(cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
  puzzle.status = STATUS_CANNOT_SOLVE;
}

TEST(WaitCursorTest, ShownWhileTheSolverRunsAndRestoredAfter) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  cursorsSeenBySolver.clear();
  PuzzleState puzzle;
  SolveWithWaitCursor<&CursorProbeSolver>(puzzle);
  SolveWithWaitCursor<&CursorProbeSolver>(puzzle);
  EXPECT_EQ(cursorsSeenBySolver, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
  EXPECT_EQ(puzzle.status, STATUS_CANNOT_SOLVE);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(RecentFileListTest, NewestFirstWithoutRepeatsAtMostFourAndMergedOnSave) {
  RecentFileList list;
  for (const char* path : {"/a", "/b", "/c", "/b", "/d", "/e"}) list.Add(QString::fromUtf8(path));
  EXPECT_EQ(list.Entries(), (QStringList{"/e", "/d", "/b", "/c"}));

  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("profile.ini"));
  {
    QSettings settings(ini, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Recent File List/File4"), QStringLiteral("/stale"));
    list.Save(settings);
  }
  {
    QSettings settings(ini, QSettings::IniFormat);
    RecentFileList loaded;
    loaded.Load(settings);
    EXPECT_EQ(loaded.Entries(), (QStringList{"/e", "/d", "/b", "/c"})) << "the stale entry went";
  }
  // A second window that opened one file saves after the first: its file
  // comes first, the other window's follow, four at most.
  RecentFileList other;
  other.Add(QStringLiteral("/only"));
  {
    QSettings settings(ini, QSettings::IniFormat);
    other.Save(settings);
  }
  QSettings settings(ini, QSettings::IniFormat);
  RecentFileList loaded;
  loaded.Load(settings);
  EXPECT_EQ(loaded.Entries(), (QStringList{"/only", "/e", "/d", "/b"}));
  // A window that opened nothing leaves the list as it is.
  RecentFileList idle;
  idle.Save(settings);
  settings.sync();
  loaded.Load(settings);
  EXPECT_EQ(loaded.Entries(), (QStringList{"/only", "/e", "/d", "/b"}));
}

class CommandLineTest : public AppTest {
 protected:
  // The program as it starts: the puzzle at its start values, not yet
  // painted, then the command line, then the first paint.
  static void StartWith(const QStringList& args) {
    thePuzzle = PuzzleState{};
    EXPECT_TRUE(CZigguretApp::Instance().ProcessShellCommand(args));
    view().repaint();
    Settle();
  }
};

// A puzzle in the middle of an answer on a 5 x 5 board, as a data file.
PuzzleState SavedAnswer() {
  PuzzleState p;
  p.boardSize = 5;
  p.paintPhase = 2;
  p.mode = MODE_ANSWERING;
  p.topLines[0].clue = 4;
  p.leftLines[2].clue = 1;
  p.bottomLines[4].clue = 5;
  p.cells[1][3].value = 2;
  p.historyLength = 1;
  p.historyColumn[0] = 1;
  p.historyRow[0] = 3;
  return p;
}

TEST_F(CommandLineTest, AFileNamedThereIsLoadedAsByTheLoadCommand) {
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("answer.zgt"));
  ASSERT_TRUE(SaveDataFile(SavedAnswer(), QFile::encodeName(good).toStdString()).ok);
  const QString bad = dir.filePath(QStringLiteral("bad.zgt"));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("anything at all");
  file.close();
  const QString previousFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  CZigguretApp& app = CZigguretApp::Instance();

  struct Case {
    const char* name;
    QStringList args;
    bool loaded;
  };
  const Case cases[] = {
      {"relative name after an option", {"zigguret", "-x", "answer.zgt"}, true},
      {"absolute name", {"zigguret", good}, true},
      {"unreadable file", {"zigguret", bad}, false},
      {"missing file", {"zigguret", dir.filePath("missing.zgt")}, false},
      {"a folder", {"zigguret", dir.path()}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.RecentFiles().Add(QStringLiteral("/earlier.zgt"));
    StartWith(c.args);
    if (c.loaded) {
      PuzzleState expected = SavedAnswer();
      expected.paintPhase = 2;
      EXPECT_TRUE(SameState(expected, thePuzzle));
      EXPECT_EQ(OuterSize(), QSize(24 * 5 + 320, 24 * 5 + 240));
      EXPECT_EQ(app.RecentFiles().Entries().value(0), good);
    } else {
      // The start-up board, with the read error on the status line.
      EXPECT_EQ(thePuzzle.status, STATUS_READ_ERROR);
      EXPECT_EQ(thePuzzle.boardSize, 6);
      EXPECT_EQ(thePuzzle.mode, MODE_CREATE);
      EXPECT_EQ(OuterSize(), QSize(464, 384));
      EXPECT_EQ(app.RecentFiles().Entries().value(0), QStringLiteral("/earlier.zgt"));
    }
    // The window shows exactly that state, clues and status line included.
    const QImage picture = ViewPicture();
    const QImage expected = RenderBoardImage(thePuzzle).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, expected.copy(0, 0, picture.width(), picture.height()));
  }
  QDir::setCurrent(previousFolder);
}

TEST_F(CommandLineTest, WithoutAFileNameTheBoardStartsEmpty) {
  for (const QStringList& args : {QStringList{QStringLiteral("zigguret"), QStringLiteral("-x")},
                                  QStringList{QStringLiteral("zigguret"), QStringLiteral("--")}}) {
    StartWith(args);
    EXPECT_EQ(thePuzzle.status, STATUS_NONE);
    EXPECT_EQ(thePuzzle.paintPhase, 2);
    EXPECT_EQ(thePuzzle.topLines[0].clue, 0);
    EXPECT_EQ(OuterSize(), QSize(464, 384));
  }
}

// "--" ends the options: a file whose name starts with "-" follows it.
TEST_F(CommandLineTest, TheArgumentAfterTwoDashesIsTheFile) {
  QTemporaryDir dir;
  const QString dashed = dir.filePath(QStringLiteral("-answer.zgt"));
  ASSERT_TRUE(SaveDataFile(SavedAnswer(), QFile::encodeName(dashed).toStdString()).ok);
  const QString previousFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  StartWith({QStringLiteral("zigguret"), QStringLiteral("--"), QStringLiteral("-answer.zgt"),
             QStringLiteral("other.zgt")});
  QDir::setCurrent(previousFolder);
  PuzzleState expected = SavedAnswer();
  expected.paintPhase = 2;
  EXPECT_TRUE(SameState(expected, thePuzzle));
  EXPECT_EQ(CZigguretApp::Instance().RecentFiles().Entries().value(0),
            QFileInfo(dashed).absoluteFilePath());
}

// The window program's arguments, read before Qt sees them: Qt gets its own
// options and nothing after "--", the file comes from the rest.
TEST(StartOptionsReadingTest, SplitsQtOptionsFromTheFile) {
  using Words = std::vector<std::string>;
  struct Case {
    Words args;  // after the program name
    std::optional<int> ended;
    std::optional<std::string> file;
    Words qt;  // after the program name
  };
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt, {}},
      {{"a.zgt", "b.zgt"}, std::nullopt, "a.zgt", {}},
      {{"-platform", "offscreen", "a.zgt"}, std::nullopt, "a.zgt", {"-platform", "offscreen"}},
      {{"--style=fusion", "-reverse", "-"}, std::nullopt, "-", {"--style=fusion", "-reverse"}},
      {{"--", "-style", "x"}, std::nullopt, "-style", {}},
      {{"-style", "--", "--", "b.zgt"}, std::nullopt, "b.zgt", {"-style", "--"}},
      {{"--", "--version"}, std::nullopt, "--version", {}},
      {{"a.zgt", "--"}, std::nullopt, "a.zgt", {}},
      {{"--version", "--bogus"}, 0, std::nullopt, {}},
      {{"--bogus", "a.zgt"}, 2, std::nullopt, {}},
      {{"-platform"}, 2, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    Words words = {"zigguret"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    SCOPED_TRACE(words.size() > 1 ? words[1] : "none");
    std::ostringstream out, err;
    StartOptions options;
    EXPECT_EQ(ReadStartOptions(static_cast<int>(argv.size()), argv.data(), out, err, options),
              c.ended);
    if (c.ended) continue;
    EXPECT_EQ(options.file, c.file);
    Words qt = {"zigguret"};
    qt.insert(qt.end(), c.qt.begin(), c.qt.end());
    EXPECT_EQ(options.qtArguments, qt);
    EXPECT_EQ(err.str(), "");
    Words shell = {"zigguret"};
    if (c.file) shell.insert(shell.end(), {"--", *c.file});
    EXPECT_EQ(ShellArguments(options), shell);
  }
}

}  // namespace
}  // namespace zig::test
