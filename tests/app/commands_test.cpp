// SPDX-License-Identifier: MIT
// Menus, accelerator keys and where each command ends up.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/command_ids.h"
#include "app/menu_resources.h"
#include "app_fixture.h"
#include "core/press_rules.h"

namespace zig::test {
namespace {

// Every test here starts with the puzzle in answer mode, drawn and with pending events handled, so
// what it observes comes from its own action.
class CommandsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    PutPuzzleInAnswerMode();
    view().repaint();
    Settle();
  }

  // Finds a top-level title or an item directly under one; submenus are not entered. Items are
  // matched by their shown text, so a label with a shortcut must include the tab and the key, as
  // in "解の検査(&C)\tCtrl+K". Returns null when nothing matches.
  static QAction* MenuAction(const QString& label) {
    for (QAction* top : frame().menuBar()->actions()) {
      if (top->text() == label) return top;
      if (QMenu* menu = top->menu()) {
        for (QAction* item : menu->actions()) {
          if (ShownMenuText(*item) == label) return item;
        }
      }
    }
    return nullptr;
  }
};

TEST_F(CommandsTest, MenuLabelsAreExact) {
  std::vector<std::string> bar;
  std::vector<std::vector<std::string>> popups;
  for (QAction* top : frame().menuBar()->actions()) {
    bar.push_back(top->text().toStdString());
    std::vector<std::string> items;
    // A title without a popup, such as ｻｲｽﾞ, acts by itself and leaves an empty list, which keeps
    // popups in step with bar.
    if (QMenu* menu = top->menu()) {
      for (QAction* item : menu->actions()) {
        items.push_back(item->isSeparator() ? "-" : ShownMenuText(*item).toStdString());
        // The label alone is the item's name; a key it shows is its shortcut.
        EXPECT_FALSE(item->text().contains(QLatin1Char('\t'))) << item->text().toStdString();
      }
    }
    popups.push_back(items);
  }
  EXPECT_EQ(bar, (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "ｻｲｽﾞ(&W)", "作問(&K)", "ﾍﾙﾌﾟ(&H)"}));
  const std::vector<std::vector<std::string>> expected = {
      {"ﾃﾞｰﾀ読込(&O)\tCtrl+O", "ﾃﾞｰﾀ保存(&R)\tCtrl+R", "ﾃｷｽﾄ形式で保存(&T)", "-",
       "印刷(&P)...\tCtrl+P", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "ﾌﾟﾘﾝﾀの設定(&R)...", "-", "終了(&X)"},
      {},
      {"解の検査(&C)\tCtrl+K",
       "問題の自動作成(&G)...\tCtrl+G",
       "-",
       "問題をｺﾋﾟｰ(&Y)\tCtrl+C",
       "問題を貼り付け(&V)\tCtrl+V",
       "-",
       "1つ戻る(&U)\tCtrl+Z",
       "やり直し(&R)\tCtrl+Y",
       "-",
       "解の数を常に表示(&L)",
       "ﾐｽを表示(&M)",
       "ﾒﾓを自動で消す(&N)",
       "-",
       "問題集を作る(&B)...",
       "ヒント(&H)\tH",
       "-",
       "拡大表示(&Z)",
       "完成を知らせる(&S)",
       "-",
       "キー操作(&E)...",
       "-",
       "表示言語(&D)"},
      {"ルール説明(&R)", "-", "操作説明(作成時)(&M)", "操作説明(解答時)(&A)", "-", "ﾊﾞｰｼﾞｮﾝ(&A)"},
  };
  EXPECT_EQ(popups, expected);
}

// What the one dialog opened by a menu item must look like. Filter and suffix are empty for
// dialogs that choose no file.
struct MenuCase {
  const char* label;
  const char* dialog;
  const char* filter;
  const char* suffix;
};

// Each dialog is cancelled, so the test also shows that opening and dismissing it leaves the
// puzzle as it was.
TEST_F(CommandsTest, EachMenuItemOpensItsDialogOwnedByTheFrame) {
  const MenuCase cases[] = {
      {"ﾃﾞｰﾀ読込(&O)\tCtrl+O", "file-open", "Data Files (*.zgt)", "zgt"},
      {"ﾃﾞｰﾀ保存(&R)\tCtrl+R", "file-save", "Data Files (*.zgt)", "zgt"},
      {"ﾃｷｽﾄ形式で保存(&T)", "file-save", "ﾃｷｽﾄﾌｧｲﾙ (*.txt)", "txt"},
      {"印刷(&P)...\tCtrl+P", "print", "", ""},
      {"印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "preview", "", ""},
      {"ﾌﾟﾘﾝﾀの設定(&R)...", "page-setup", "", ""},
      {"ｻｲｽﾞ(&W)", "サイズ変更", "", ""},
      {"ルール説明(&R)", "ルール説明", "", ""},
      {"操作説明(作成時)(&M)", "操作説明(作成時)", "", ""},
      {"操作説明(解答時)(&A)", "操作説明(解答時)", "", ""},
      {"ﾊﾞｰｼﾞｮﾝ(&A)", "ﾊﾞｰｼﾞｮﾝ情報", "", ""},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.label);
    QAction* action = MenuAction(QString::fromUtf8(c.label));
    ASSERT_NE(action, nullptr);
    const PuzzleState before = thePuzzle;
    DialogRecorder dialogs;  // cancels each one
    action->trigger();
    Settle();
    // Must stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(dialogs.seen.size(), 1u);
    const SeenDialog& seen = dialogs.seen[0];
    EXPECT_EQ(seen.kind, c.dialog);
    EXPECT_EQ(seen.filter.toStdString(), c.filter);
    EXPECT_EQ(seen.suffix.toStdString(), c.suffix);
    EXPECT_TRUE(seen.ownedByFrame);
    // Asking before overwriting is expected of the save dialogs and of no others, so one
    // comparison checks both directions.
    EXPECT_EQ(seen.confirmsOverwrite, seen.kind == "file-save");
    EXPECT_TRUE(SameState(before, thePuzzle));
  }
}

// One key and its full effect: the exact dialogs it opens, where an empty list means none at all,
// and whether it takes back a move.
struct KeyCase {
  const char* name;
  QKeyCombination key;
  std::vector<std::string> dialogs;
  bool undoes = false;  // does what a press on "1つ戻る" does
};

// On the answer in progress: the undo keys take back the last tower as the
// "1つ戻る" button does, copy only fills the clipboard, and paste refuses the
// clipboard's text (no puzzle) with a message; every other key does nothing.
TEST_F(CommandsTest, AcceleratorKeysReachTheirCommandsOrNothing) {
  // Qt delivers shortcuts only to the active window; without this wait the keys could be lost and
  // the rows expecting nothing would pass for the wrong reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  const KeyCase cases[] = {
      {"Ctrl+O", Qt::CTRL | Qt::Key_O, {"file-open"}},
      {"Ctrl+S", Qt::CTRL | Qt::Key_S, {"file-save"}},
      {"Ctrl+P", Qt::CTRL | Qt::Key_P, {"print"}},
      {"Ctrl+R", Qt::CTRL | Qt::Key_R, {"file-save"}},
      {"Ctrl+Z", Qt::CTRL | Qt::Key_Z, {}, true},
      {"Ctrl+X", Qt::CTRL | Qt::Key_X, {}},
      {"Ctrl+C", Qt::CTRL | Qt::Key_C, {}},
      {"Ctrl+V", Qt::CTRL | Qt::Key_V, {"message"}},
      {"Alt+Backspace", Qt::ALT | Qt::Key_Backspace, {}, true},
      {"Shift+Delete", Qt::SHIFT | Qt::Key_Delete, {}},
      {"Ctrl+Insert", Qt::CTRL | Qt::Key_Insert, {}},
      {"Shift+Insert", Qt::SHIFT | Qt::Key_Insert, {"message"}},
      {"F6", QKeyCombination(Qt::Key_F6), {}},
      {"Shift+F6", Qt::SHIFT | Qt::Key_F6, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set up anew for each key, since the undo keys change the puzzle and would leave the next row
    // a different start.
    PutPuzzleInAnswerMode();
    PuzzleState expected = thePuzzle;
    // The expected state comes from running the button's own rule on the copy, without a window,
    // so the key and the button are held to the same result.
    if (c.undoes) {
      NoWindowServices window;
      PressContext press{expected, window, nullptr};
      PressUpperButton(press);
    }
    DialogRecorder dialogs;
    // Refilled for each row because the copy key replaces the text: without it, Ctrl+V, coming
    // after Ctrl+C, would find a puzzle and not be refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("no puzzle"));
    QTest::keyClick(&frame(), c.key.key(), c.key.keyboardModifiers());
    Settle();
    EXPECT_EQ(dialogs.Kinds(), c.dialogs);
    EXPECT_TRUE(SameState(expected, thePuzzle));
  }
}

// The menu shows Ctrl+R for saving, but Ctrl+S works as well. The filter tells the data save from
// the text save, which is also a save dialog but asks for *.txt.
TEST_F(CommandsTest, CtrlSSavesThePuzzleData) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  DialogRecorder dialogs;
  QTest::keyClick(&frame(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs.seen.size(), 1u);
  EXPECT_EQ(dialogs.seen[0].filter, QStringLiteral("Data Files (*.zgt)"));
}

// The key's one visible effect is a repaint, so paints are counted from just before it is pressed,
// while puzzle, dialogs and window size must stay as they were.
TEST_F(CommandsTest, CtrlNRepaintsAndKeepsThePuzzleAndTheWindow) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  const PuzzleState before = thePuzzle;
  const QSize size = OuterSize();
  PaintCounter paints(view());
  DialogRecorder dialogs;
  QTest::keyClick(&frame(), Qt::Key_N, Qt::ControlModifier);
  Settle();
  EXPECT_GT(paints.count, 0);
  EXPECT_TRUE(dialogs.seen.empty());
  EXPECT_TRUE(SameState(before, thePuzzle));
  EXPECT_EQ(OuterSize(), size);
}

TEST_F(CommandsTest, ExitClosesTheWindowWithoutAsking) {
  DialogRecorder dialogs;
  QAction* exit = MenuAction(QStringLiteral("終了(&X)"));
  ASSERT_NE(exit, nullptr);
  exit->trigger();
  Settle();
  EXPECT_FALSE(frame().isVisible());
  // No question is asked even though an answer is in progress.
  EXPECT_TRUE(dialogs.seen.empty());
}

// The help dialogs for real: shown modally, centred over the window, closed
// with Escape, and nothing of the puzzle or its status line changes.
TEST_F(CommandsTest, HelpDialogsCloseWithEscapeAndChangeNothing) {
  // A status is set beforehand, so that a help dialog clearing it would change the state compared
  // below.
  thePuzzle.status = STATUS_CANNOT_SOLVE;
  const int commands[] = {ID_HELP_RULES, ID_HELP_CREATE, ID_HELP_ANSWER, ID_APP_ABOUT};
  for (int id : commands) {
    SCOPED_TRACE(id);
    const PuzzleState before = thePuzzle;
    QPoint dialogCentre;
    bool closed = false;
    // Queued before the command because OnCommand does not return until the modal dialog closes;
    // the timer fires inside the dialog's own event loop. The captured locals are still alive
    // then.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      // If no dialog came up, closed stays false and the check after the command fails.
      if (dialog == nullptr) return;
      // Read before Escape, while the dialog is still on screen.
      dialogCentre = dialog->frameGeometry().center();
      QTest::keyClick(dialog, Qt::Key_Escape);
      closed = !dialog->isVisible();
    });
    // A way out for a dialog that ignores Escape: after 5 seconds it is rejected, so the test
    // fails on closed instead of hanging.
    QTimer::singleShot(5000, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
      }
    });
    frame().OnCommand(id);
    EXPECT_TRUE(closed);
    // The distance is the sum of the horizontal and vertical offsets, so 2 pixels off each way
    // still passes. The slack allows for rounding when the sizes are halved.
    EXPECT_LE((dialogCentre - frame().frameGeometry().center()).manhattanLength(), 4);
    EXPECT_TRUE(SameState(before, thePuzzle));
  }
}

}  // namespace
}  // namespace zig::test
