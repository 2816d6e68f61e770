// Parts of the shell that stand on their own: dialog units, the dialogs'
// fixed content, the recent-file list and the command line.
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include "app/command_ids.h"
#include "app/dialog_templates.h"
#include "app/help_dialogs.h"
#include "app/recent_files.h"
#include "app/size_dialog.h"
#include "app/wait_cursor.h"
#include "app/zigguret_doc.h"
#include "app_fixture.h"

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

TEST(RecentFileListTest, NewestFirstWithoutRepeatsAndAtMostFour) {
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
  RecentFileList shorter;
  shorter.Add(QStringLiteral("/only"));
  {
    QSettings settings(ini, QSettings::IniFormat);
    shorter.Save(settings);  // leaves no entries of the longer list behind
  }
  QSettings settings(ini, QSettings::IniFormat);
  RecentFileList loaded;
  loaded.Load(settings);
  EXPECT_EQ(loaded.Entries(), QStringList{"/only"});
  EXPECT_EQ(settings.allKeys(), QStringList{"Recent File List/File1"});
}

class CommandLineTest : public AppTest {};

TEST_F(CommandLineTest, AFileNameOpensTheDocumentButLoadsNoPuzzle) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("named.zgt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("anything at all");
  file.close();
  const PuzzleState before = thePuzzle;
  CZigguretApp& app = CZigguretApp::Instance();

  EXPECT_TRUE(app.ProcessShellCommand({QStringLiteral("zigguret"), QStringLiteral("-x"), path}));
  EXPECT_TRUE(SameState(before, thePuzzle));
  EXPECT_EQ(app.RecentFiles().Entries().value(0), path);

  EXPECT_FALSE(app.ProcessShellCommand({QStringLiteral("zigguret"), dir.filePath("missing.zgt")}));
  EXPECT_TRUE(app.ProcessShellCommand({QStringLiteral("zigguret")}));
  EXPECT_TRUE(app.Document()->PathName().isEmpty());
  EXPECT_TRUE(SameState(before, thePuzzle));
}

}  // namespace
}  // namespace zig::test
