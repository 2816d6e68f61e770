// SPDX-License-Identifier: MIT
// キー操作: the menu item, the dialog's list and the README's key table.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>

#include "app/command_ids.h"
#include "app/key_help_dialog.h"
#include "tests/app/app_fixture.h"

namespace zig::test {
namespace {

class KeyHelpTest : public AppTest {};

TEST_F(KeyHelpTest, TheComposerMenusLastItemsOpenTheKeyListAndLeaveThePuzzle) {
  PutPuzzleInAnswerMode();
  const PuzzleState before = thePuzzle;
  QAction* action = nullptr;
  for (QAction* top : frame().menuBar()->actions()) {
    if (top->text() != QStringLiteral("作問(&K)")) continue;
    for (QAction* item : top->menu()->actions()) {
      if (item->data().toInt() == ID_HELP_KEYS) action = item;
    }
  }
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("キー操作(&E)..."));
  DialogRecorder dialogs;
  action->trigger();
  Settle();
  EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"キー操作"}));
  EXPECT_TRUE(dialogs.seen[0].ownedByFrame);
  EXPECT_TRUE(SameState(before, thePuzzle));
}

TEST_F(KeyHelpTest, TheDialogListsEveryKeyWhole) {
  CKeyHelpDlg dialog(&frame());
  dialog.show();
  Settle();
  auto* table = dialog.findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  const auto entries = KeyHelpEntries();
  ASSERT_EQ(table->rowCount(), static_cast<int>(entries.size()));
  for (int row = 0; row < table->rowCount(); ++row) {
    EXPECT_EQ(table->item(row, 0)->text(), QString::fromUtf8(entries[row].keys));
    EXPECT_EQ(table->item(row, 1)->text(), QString::fromUtf8(entries[row].action));
  }
  // No scrolling needed to read the whole list.
  EXPECT_FALSE(table->verticalScrollBar()->isVisible());
  EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
}

// The README's key table and the dialog draw on one list: every key of the
// dialog is a row of the table.
TEST(KeyHelpListTest, TheReadmeTableHasARowForEveryKey) {
  QFile readme(QStringLiteral(ZIG_SOURCE_DIR "/README.md"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(readme.readAll());
  for (const KeyHelpEntry& entry : KeyHelpEntries()) {
    const QString row = QStringLiteral("\n| %1 |").arg(QString::fromUtf8(entry.keys));
    EXPECT_TRUE(text.contains(row)) << entry.keys;
  }
}

}  // namespace
}  // namespace zig::test
