// SPDX-License-Identifier: MIT
// What the board tells assistive tools, read through Qt's accessibility
// interfaces as a screen reader's bridge reads them, while the player plays.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "app/board_accessibility.h"
#include "app/menu_resources.h"
#include "app_fixture.h"
#include "tests/app/board_points.h"

namespace zig::test {
namespace {

// What the tools were told, in order: the event and the name of what it is
// about.
struct Told {
  QAccessible::Event type;
  QString about;
  // Filled for ValueChanged events; for other events it stays an invalid QVariant.
  QVariant value;
};
// RecordEvent is handed over as a plain function without a fixture to refer to, so it finds the
// running test's list through this pointer. While it is null, events are dropped.
std::vector<Told>* g_told = nullptr;

void RecordEvent(QAccessibleEvent* event) {
  if (g_told == nullptr) return;
  // The name is read while the event is being delivered, so the record keeps what the thing was
  // called at that moment, even if it is renamed later. An event without an interface is recorded
  // with an empty name.
  QAccessibleInterface* about = event->accessibleInterface();
  QVariant value;
  if (event->type() == QAccessible::ValueChanged) {
    // The downcast is valid because the type was checked just before; the base event class carries
    // no value.
    value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
  }
  g_told->push_back({event->type(), about ? about->text(QAccessible::Name) : QString(), value});
}

class AccessibilityTest : public AppTest {
 protected:
  // The base SetUp resets thePuzzle, so the example has to go in after it. Recording starts as the
  // very last step, once the queue has been worked off, so that events caused by the preparation
  // itself don't end up in the list.
  void SetUp() override {
    AppTest::SetUp();
    PutRulesExampleIn(MODE_ANSWER_START);
    thePuzzle.selectedNumber = 1;
    view().Player().Restart();
    view().setFocus();
    view().update();
    Settle();
    previous_ = SetAccessibleNewsSink(&RecordEvent);
    Board();  // a tool has asked: from now on it is told
    Settle();
    g_told = &told;
  }
  // The pointer goes first: events raised while the sink is put back or the base class cleans up
  // must not reach a list that ends with this fixture.
  void TearDown() override {
    g_told = nullptr;
    SetAccessibleNewsSink(previous_);
    AppTest::TearDown();
  }

  static QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(&view()); }
  // The enum value doubles as the child index under the board, so the order of BoardPart and the
  // order of the board's children have to agree.
  static QAccessibleInterface* Part(BoardPart part) {
    return Board()->child(static_cast<int>(part));
  }
  // A missing thing gets a visible placeholder, so a comparison fails with a readable text instead
  // of dereferencing null.
  static QString Name(QAccessibleInterface* thing) {
    return thing != nullptr ? thing->text(QAccessible::Name) : QStringLiteral("(none)");
  }
  // Takes the column first, as thePuzzle.cells does, while cellAt wants the row first. CellName(1,
  // 0) therefore asks for cellAt(0, 1), the cell whose name begins with 1行2列.
  static QString CellName(int column, int row) {
    return Name(Part(BoardPart::kField)->tableInterface()->cellAt(row, column));
  }
  // Settling twice gives six passes over the event queue, which leaves room for events that queue
  // further events before the test looks at the result.
  static void Do(const std::function<void()>& input) {
    input();
    Settle();
    Settle();
  }
  // Searches the whole list regardless of order or repetition. A test that wants the news of one
  // step has to clear the list before that step.
  bool WasTold(QAccessible::Event type, const QString& about) const {
    for (const Told& t : told) {
      if (t.type == type && t.about == about) return true;
    }
    return false;
  }

  std::vector<Told> told;
  AccessibleNewsSink previous_ = nullptr;
};

TEST_F(AccessibilityTest, TheTreeNamesEveryPartOfTheBoard) {
  QAccessibleInterface* board = Board();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->childCount(), kBoardPartCount);
  for (int i = 0; i < board->childCount(); ++i) {
    EXPECT_EQ(board->child(i)->parent(), board);
    EXPECT_EQ(board->indexOfChild(board->child(i)), i);
  }

  QAccessibleInterface* field = Part(BoardPart::kField);
  EXPECT_EQ(field->role(), QAccessible::Table);
  QAccessibleTableInterface* table = field->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), kN);
  EXPECT_EQ(table->columnCount(), kN);
  EXPECT_EQ(field->childCount(), kN * kN);
  // Indices count from 0 and spoken names from 1: row 2, column 1 is read out as 3行2列.
  QAccessibleInterface* cell = table->cellAt(2, 1);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(cell->parent(), field);
  EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
  EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 1);
  EXPECT_EQ(Name(cell), QStringLiteral("3行2列：空き"));
  // Where the cell shows on screen.
  EXPECT_EQ(cell->rect(), QRect(view().mapToGlobal(QPoint(104, 148)), QSize(25, 25)));
  // The hit test takes screen coordinates, like rect(), and must lead from the cell's centre back
  // to the very same interface.
  EXPECT_EQ(field->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

  // The line counts from 0, while the expected name counts from 1. The names are UTF-8 bytes and
  // are converted before comparing.
  struct ClueCase {
    BoardPart strip;
    int line;
    const char* name;
  };
  // Top and bottom clues are named by column (列), left and right ones by row (行). The second case
  // covers a line without a clue, which is read as なし.
  const ClueCase clues[] = {
      {BoardPart::kTopClues, 1, "上 2列目：2"},    {BoardPart::kTopClues, 0, "上 1列目：なし"},
      {BoardPart::kBottomClues, 0, "下 1列目：3"}, {BoardPart::kLeftClues, 2, "左 3行目：3"},
      {BoardPart::kRightClues, 1, "右 2行目：2"},
  };
  for (const ClueCase& c : clues) {
    QAccessibleInterface* strip = Part(c.strip);
    EXPECT_EQ(strip->role(), QAccessible::List);
    ASSERT_EQ(strip->childCount(), kN);
    EXPECT_EQ(Name(strip->child(c.line)), QString::fromUtf8(c.name));
  }
  EXPECT_EQ(Name(Part(BoardPart::kTopClues)), QStringLiteral("上のヒント"));

  QAccessibleInterface* bar = Part(BoardPart::kNumberBar);
  ASSERT_NE(bar->valueInterface(), nullptr);
  EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 1);
  EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), kN);
  ASSERT_EQ(bar->childCount(), kN);
  // Child 0 stands for the number 1, which SetUp selected.
  EXPECT_TRUE(bar->child(0)->state().selected);
  EXPECT_FALSE(bar->child(1)->state().selected);

  EXPECT_EQ(Name(Part(BoardPart::kModeLabel)), QStringLiteral("解答モード"));
  EXPECT_EQ(Part(BoardPart::kUpperButton)->role(), QAccessible::Button);
  EXPECT_EQ(Name(Part(BoardPart::kUpperButton)), QStringLiteral("自動解答"));
  EXPECT_EQ(Name(Part(BoardPart::kLowerButton)), QStringLiteral("作成モードへ"));
  EXPECT_EQ(Part(BoardPart::kStatusLine)->role(), QAccessible::StaticText);
  EXPECT_EQ(Name(Part(BoardPart::kStatusLine)), QString());
}

TEST_F(AccessibilityTest, ThePlacementIsFollowedAndTheCursorCarriesTheFocus) {
  // The key cursor shows on the first cell: the focus goes there.
  Do([] { QTest::keyClick(&view(), Qt::Key_Right); });
  // The first press just made the cursor appear on the first cell; this second one moves it a
  // column to the right.
  Do([] { QTest::keyClick(&view(), Qt::Key_Right); });
  EXPECT_EQ(Name(Board()->focusChild()), QStringLiteral("1行2列：空き"));
  EXPECT_TRUE(Board()->focusChild()->state().focused);
  EXPECT_TRUE(WasTold(QAccessible::Focus, QStringLiteral("1行1列：空き")));
  EXPECT_TRUE(WasTold(QAccessible::Focus, QStringLiteral("1行2列：空き")));

  // Picking 3 and placing it, by key at the cursor.
  told.clear();
  Do([] { QTest::keyClick(&view(), Qt::Key_3); });
  EXPECT_EQ(CellName(1, 0), QStringLiteral("1行2列：高さ3"));
  EXPECT_EQ(Name(Board()->focusChild()), QStringLiteral("1行2列：高さ3"));
  EXPECT_TRUE(WasTold(QAccessible::NameChanged, QStringLiteral("1行2列：高さ3")));
  // With a placement to take back, the upper button changes from 自動解答 to 1つ戻る, and the tools must
  // hear of its new name too.
  EXPECT_EQ(Name(Part(BoardPart::kUpperButton)), QStringLiteral("1つ戻る"));
  EXPECT_TRUE(WasTold(QAccessible::NameChanged, QStringLiteral("1つ戻る")));
  const auto valueTold = std::find_if(
      told.begin(), told.end(), [](const Told& t) { return t.type == QAccessible::ValueChanged; });
  // Asserted rather than expected, since the next line dereferences the iterator.
  ASSERT_NE(valueTold, told.end());
  EXPECT_EQ(valueTold->value.toInt(), 3);

  // A mouse placement elsewhere: named, told, and the cursor is gone.
  told.clear();
  Do([] { QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, BarAt(4)); });
  Do([] { QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, CellAt(3, 3)); });
  EXPECT_EQ(CellName(3, 3), QStringLiteral("4行4列：高さ4"));
  EXPECT_TRUE(WasTold(QAccessible::NameChanged, QStringLiteral("4行4列：高さ4")));
  EXPECT_EQ(Board()->focusChild(), nullptr);

  // Notes on an empty cell, and the undo through the button's action.
  Do([] { QTest::mouseClick(&view(), Qt::LeftButton, Qt::ShiftModifier, CellAt(0, 3)); });
  // Shift-click noted the selected 4 instead of placing it, so the cell still counts as empty and
  // the note follows in its name.
  EXPECT_EQ(CellName(0, 3), QStringLiteral("4行1列：空き、メモ 4"));
  QAccessibleInterface* undo = Part(BoardPart::kUpperButton);
  ASSERT_NE(undo->actionInterface(), nullptr);
  Do([&] { undo->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
  // A single press takes back the placed 4, although the note was written after it.
  EXPECT_EQ(thePuzzle.cells[3][3].value, 0);
  EXPECT_EQ(CellName(3, 3), QStringLiteral("4行4列：空き"));
}

TEST_F(AccessibilityTest, ActionsPressAsTheMouseDoes) {
  QAccessibleInterface* bar = Part(BoardPart::kNumberBar);
  Do([&] { bar->valueInterface()->setCurrentValue(2); });
  EXPECT_EQ(thePuzzle.selectedNumber, 2);
  QAccessibleInterface* cell = Part(BoardPart::kField)->tableInterface()->cellAt(1, 2);
  Do([&] { cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
  // The first index is the column: cellAt(1, 2) above and cells[2][1] here are the same cell. The
  // interface fetched before the press must also give the new name afterwards.
  EXPECT_EQ(thePuzzle.cells[2][1].value, 2);
  EXPECT_EQ(Name(cell), QStringLiteral("2行3列：高さ2"));
}

TEST_F(AccessibilityTest, TheSolversVerdictIsReadFromTheStatusLine) {
  // An impossible set of clues leaves its message on the status line.
  thePuzzle.topLines[0].clue = 4;
  // Top and bottom of the same column now both ask for 4 on the 4 by 4 field.
  thePuzzle.bottomLines[0].clue = 4;
  // The clues were written straight into thePuzzle, so the session is restarted before the solve,
  // as SetUp does after placing the example.
  Do([] { view().Player().Restart(); });
  Do([&] {
    Part(BoardPart::kUpperButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
  });
  // Do works off queued events but does not wait for background searches, so the verdict is
  // checked after those have ended.
  SettleBackgroundWork();
  Settle();
  EXPECT_EQ(thePuzzle.mode, MODE_AUTO_SOLVED);
  EXPECT_EQ(Name(Part(BoardPart::kStatusLine)), QStringLiteral("この問題は成立していません"));
  EXPECT_TRUE(WasTold(QAccessible::NameChanged, QStringLiteral("この問題は成立していません")));
}

TEST_F(AccessibilityTest, MenuItemsAreNamedWithoutTheirKeys) {
  for (QAction* top : frame().menuBar()->actions()) {
    QMenu* menu = top->menu();
    if (menu == nullptr) continue;
    QAccessibleInterface* menuThing = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(menuThing, nullptr);
    for (int i = 0; i < menuThing->childCount(); ++i) {
      QAccessibleInterface* item = menuThing->child(i);
      // In the menu resource a tab separates the label from its key, so a tab in the name would
      // mean that the key is read out as part of it.
      EXPECT_FALSE(Name(item).contains(QLatin1Char('\t'))) << Name(item).toStdString();
    }
  }
  QAccessibleInterface* fileMenu =
      QAccessible::queryAccessibleInterface(frame().menuBar()->actions().at(0)->menu());
  EXPECT_EQ(Name(fileMenu->child(0)), QStringLiteral("ﾃﾞｰﾀ読込(O)"));
  EXPECT_EQ(fileMenu->child(0)->text(QAccessible::Accelerator), QStringLiteral("Ctrl+O"));
}

// The menus draw a shortcut exactly as they draw the text after a tab in a
// label, which is how the menu resource writes the keys it shows.
TEST_F(AccessibilityTest, MenusLookAsWithTheKeysWrittenInTheirLabels) {
  const QList<QAction*> tops = frame().menuBar()->actions();
  int popup = 0;
  for (const MenuBarResource& entry : MainMenuResource()) {
    // Resource entries and menu bar actions are paired by position. The index has to advance
    // before the skip below, or an entry without items would shift every later pair.
    QAction* top = tops.at(popup++);
    if (entry.items.empty()) continue;
    QMenu written;
    // Size and pixels are compared at the end, so both menus need the same font.
    written.setFont(top->menu()->font());
    for (const MenuItemResource& item : entry.items) {
      if (item.label == nullptr) {
        written.addSeparator();
        continue;
      }
      QAction* action = written.addAction(QString::fromUtf8(item.label));
      action->setCheckable(item.checkable);
    }
    QMenu& shown = *top->menu();
    // Items added beside the resource (the language menu) are copied as shown.
    for (qsizetype i = written.actions().size(); i < shown.actions().size(); ++i) {
      // Counting began where the resource's items ended: with 5 of them and 7 shown, positions 5
      // and 6 are copied. This relies on additions standing after the resource's items.
      QAction* extra = shown.actions().at(i);
      if (extra->isSeparator()) {
        written.addSeparator();
      } else if (extra->menu() != nullptr) {
        // An empty submenu is enough here, as the closed menu shows just its text and arrow.
        written.addMenu(extra->text());
      } else {
        written.addAction(extra->text());
      }
    }
    for (int i = 0; i < shown.actions().size(); ++i) {
      // Both lists are walked by one index, so this must wait until the extra items have been
      // added.
      written.actions().at(i)->setChecked(shown.actions().at(i)->isChecked());
    }
    SCOPED_TRACE(top->text().toStdString());
    shown.adjustSize();
    written.adjustSize();
    // Pictures of different sizes could not match, so a size mismatch ends the test before they
    // are compared.
    ASSERT_EQ(shown.sizeHint(), written.sizeHint());
    // Grabbing renders each menu without popping it up, and the comparison is exact to the pixel.
    EXPECT_EQ(shown.grab().toImage(), written.grab().toImage());
  }
}

}  // namespace
}  // namespace zig::test
