// SPDX-License-Identifier: MIT
#include "app/key_help_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zig {
namespace {

// Holds the list of keys in one table and shows it in a dialog of two columns. KeyHelpEntries
// hands out the same table that the dialog reads, so a new entry appears in both without further
// changes. The table keeps the Japanese source texts; QT_TRANSLATE_NOOP only marks them for the
// catalogue, and the constructor looks up the translations while it fills the rows.
constexpr KeyHelpEntry kKeys[] = {
    {QT_TRANSLATE_NOOP("Keys", "← → ↑ ↓"),
     QT_TRANSLATE_NOOP("Keys", "カーソルを出して動かします（作成時はヒントの枠の上）")},
    {QT_TRANSLATE_NOOP("Keys", "1 .. 9, 0, -, ="),
     QT_TRANSLATE_NOOP("Keys",
                       "数字バーで 1..9, 10, 11, 12 を選び、カーソルの所で左クリックします")},
    {QT_TRANSLATE_NOOP("Keys", "Return, Enter, Space"),
     QT_TRANSLATE_NOOP("Keys", "カーソルの所で左クリックします")},
    {QT_TRANSLATE_NOOP("Keys", "BackSpace, Delete"),
     QT_TRANSLATE_NOOP("Keys", "カーソルの所で右クリックします（消します）")},
    {QT_TRANSLATE_NOOP("Keys", "Page Up, Page Down"),
     QT_TRANSLATE_NOOP("Keys", "上のボタン、下のボタンを押します")},
    {QT_TRANSLATE_NOOP("Keys", "Shift+1 .. 9, 0, -, ="),
     QT_TRANSLATE_NOOP("Keys", "解答時、カーソルのマスのメモを付け外しします")},
    {QT_TRANSLATE_NOOP("Keys", "Shift+click"),
     QT_TRANSLATE_NOOP("Keys", "解答時、空きマスに選んだ高さのメモを付け外しします")},
    {QT_TRANSLATE_NOOP("Keys", "M"),
     QT_TRANSLATE_NOOP("Keys",
                       "メモを全部埋める：空きマスごとに、行と列にまだ置ける高さをメモします")},
    {QT_TRANSLATE_NOOP("Keys", "H"), QT_TRANSLATE_NOOP("Keys", "ヒントを出します")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+Z, Alt+BackSpace"),
     QT_TRANSLATE_NOOP("Keys", "「1つ戻る」を押します")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+Y, Ctrl+Shift+Z"),
     QT_TRANSLATE_NOOP("Keys", "やり直し：戻した変更をもう一度行います")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl++, Ctrl+-, Ctrl+0"),
     QT_TRANSLATE_NOOP("Keys", "拡大表示：1段大きく、1段小さく、等倍に")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+O"), QT_TRANSLATE_NOOP("Keys", "データを読み込みます")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+S"), QT_TRANSLATE_NOOP("Keys", "データを保存します")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+R"),
     QT_TRANSLATE_NOOP("Keys", "名前を付けてデータを保存します")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+P"), QT_TRANSLATE_NOOP("Keys", "印刷します")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+K"), QT_TRANSLATE_NOOP("Keys", "解の検査")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+G"), QT_TRANSLATE_NOOP("Keys", "問題の自動作成")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+C, Ctrl+Insert"),
     QT_TRANSLATE_NOOP("Keys", "問題をコピーします（puzz.link の URL）")},
    {QT_TRANSLATE_NOOP("Keys", "Ctrl+V, Shift+Insert"),
     QT_TRANSLATE_NOOP("Keys", "問題を貼り付けます")},
};

}  // namespace

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const KeyHelpEntry> KeyHelpEntries() {
  return kKeys;
}

CKeyHelpDlg::CKeyHelpDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Keys", "キー操作"));
  auto* table = new QTableWidget(static_cast<int>(std::size(kKeys)), 2, this);
  table->setHorizontalHeaderLabels(
      {QCoreApplication::translate("Keys", "キー"), QCoreApplication::translate("Keys", "操作")});
  for (int row = 0; row < table->rowCount(); ++row) {
    const KeyHelpEntry& entry = kKeys[row];
    // The context "Keys" must be the one used in the QT_TRANSLATE_NOOP marks, or the lookup falls
    // back to the Japanese source. The table takes ownership of the items.
    table->setItem(row, 0, new QTableWidgetItem(QCoreApplication::translate("Keys", entry.keys)));
    table->setItem(row, 1, new QTableWidgetItem(QCoreApplication::translate("Keys", entry.action)));
  }
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->verticalHeader()->hide();
  // When the dialog is widened, the column of actions takes the extra room.
  table->horizontalHeader()->setStretchLastSection(true);
  // Sizing has to follow the filling, since it measures the texts, and come before the sums below,
  // which read the results. Columns go first because the height of a wrapped row depends on its
  // column's width.
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  // Wide and tall enough that the whole list shows without scrolling.
  int width = table->frameWidth() * 2 + table->verticalScrollBar()->sizeHint().width();
  // With a frame of 1, a scroll bar of 16 and columns of 150 and 400, the width comes to 2 + 16 +
  // 550 = 568.
  for (int column = 0; column < 2; ++column) width += table->columnWidth(column);
  int height = table->frameWidth() * 2 + table->horizontalHeader()->sizeHint().height();
  for (int row = 0; row < table->rowCount(); ++row) height += table->rowHeight(row);
  // The minimum is set on the table, so the layout adds the button row and margins on top of it.
  table->setMinimumSize(width, height);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Constructed with the dialog as parent, the layout becomes the dialog's own and stacks the
  // table above the button.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table);
  layout->addWidget(buttons);
}

}  // namespace zig
