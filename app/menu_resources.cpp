// SPDX-License-Identifier: MIT
#include "app/menu_resources.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "app/command_ids.h"

namespace zig {
namespace {

constexpr MenuItemResource kFileMenu[] = {
    {QT_TRANSLATE_NOOP("Menu", "ﾃﾞｰﾀ読込(&O)\tCtrl+O"), ID_FILE_OPEN},
    {QT_TRANSLATE_NOOP("Menu", "ﾃﾞｰﾀ保存(&R)\tCtrl+R"), ID_FILE_SAVE_AS},
    {QT_TRANSLATE_NOOP("Menu", "ﾃｷｽﾄ形式で保存(&T)"), ID_FILE_SAVE_TEXT},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "印刷(&P)...\tCtrl+P"), ID_FILE_PRINT},
    {QT_TRANSLATE_NOOP("Menu", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"), ID_FILE_PRINT_PREVIEW},
    {QT_TRANSLATE_NOOP("Menu", "ﾌﾟﾘﾝﾀの設定(&R)..."), ID_FILE_PRINT_SETUP},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "終了(&X)"), ID_APP_EXIT},
};

constexpr MenuItemResource kHelpMenu[] = {
    {QT_TRANSLATE_NOOP("Menu", "ルール説明(&R)"), ID_HELP_RULES},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "操作説明(作成時)(&M)"), ID_HELP_CREATE},
    {QT_TRANSLATE_NOOP("Menu", "操作説明(解答時)(&A)"), ID_HELP_ANSWER},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "ﾊﾞｰｼﾞｮﾝ(&A)"), ID_APP_ABOUT},
};

// The composer's and the player's commands, added beside the original menus.
constexpr MenuItemResource kComposeMenu[] = {
    {QT_TRANSLATE_NOOP("Menu", "解の検査(&C)\tCtrl+K"), ID_COMPOSE_CHECK},
    {QT_TRANSLATE_NOOP("Menu", "問題の自動作成(&G)...\tCtrl+G"), ID_COMPOSE_GENERATE},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "問題をｺﾋﾟｰ(&Y)\tCtrl+C"), ID_EDIT_COPY},
    {QT_TRANSLATE_NOOP("Menu", "問題を貼り付け(&V)\tCtrl+V"), ID_EDIT_PASTE},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "1つ戻る(&U)\tCtrl+Z"), ID_EDIT_UNDO},
    {QT_TRANSLATE_NOOP("Menu", "やり直し(&R)\tCtrl+Y"), ID_EDIT_REDO},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "解の数を常に表示(&L)"), ID_VIEW_LIVE_COUNT, true},
    {QT_TRANSLATE_NOOP("Menu", "ﾐｽを表示(&M)"), ID_VIEW_MISTAKES, true},
    {QT_TRANSLATE_NOOP("Menu", "ﾒﾓを自動で消す(&N)"), ID_VIEW_NOTES_AUTO_CLEAR, true},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "問題集を作る(&B)..."), ID_COMPOSE_BOOK},
    {QT_TRANSLATE_NOOP("Menu", "ヒント(&H)\tH"), ID_COMPOSE_HINT},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "拡大表示(&Z)"), ID_VIEW_BOARD_ZOOM, true},
    {QT_TRANSLATE_NOOP("Menu", "完成を知らせる(&S)"), ID_VIEW_ANNOUNCE_SOLVED, true},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "キー操作(&E)..."), ID_HELP_KEYS},
};

constexpr MenuBarResource kMainMenu[] = {
    {QT_TRANSLATE_NOOP("Menu", "ﾌｧｲﾙ(&F)"), 0, kFileMenu},
    {QT_TRANSLATE_NOOP("Menu", "ｻｲｽﾞ(&W)"), ID_BOARD_SIZE, {}},
    {QT_TRANSLATE_NOOP("Menu", "作問(&K)"), 0, kComposeMenu},
    {QT_TRANSLATE_NOOP("Menu", "ﾍﾙﾌﾟ(&H)"), 0, kHelpMenu},
};

// Every key a menu text shows is bound here too, Ctrl+R for the data save.
constexpr AcceleratorResource kAccelerators[] = {
    {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},
    {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
    {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},
    {Qt::CTRL | Qt::Key_R, ID_FILE_SAVE_AS},
    {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
    {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
    {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
    {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
    {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
    {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
    {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
    {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE},
    {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
    // Keys of the added commands.
    {Qt::CTRL | Qt::Key_K, ID_COMPOSE_CHECK},
    {Qt::CTRL | Qt::Key_G, ID_COMPOSE_GENERATE},
    {Qt::CTRL | Qt::Key_Y, ID_EDIT_REDO},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, ID_EDIT_REDO},
    {Qt::CTRL | Qt::Key_Plus, ID_VIEW_ZOOM_IN},
    {Qt::CTRL | Qt::Key_Equal, ID_VIEW_ZOOM_IN},
    {Qt::CTRL | Qt::Key_Minus, ID_VIEW_ZOOM_OUT},
    {Qt::CTRL | Qt::Key_0, ID_VIEW_ZOOM_RESET},
    {QKeyCombination(Qt::Key_H), ID_COMPOSE_HINT},
};

// A menu item whose shortcut is only shown, beside its label and to
// assistive tools: the key itself is bound by the accelerator table, which
// the item must neither duplicate (two bindings of one key cancel each
// other) nor stand in for.
class ShownShortcutAction : public QAction {
 public:
  using QAction::QAction;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Shortcut) return true;
    return QAction::event(event);
  }
};

template <class Action = QAction>
QAction* MakeCommandAction(const QString& text, int id, QObject* parent, const CommandSink& send) {
  auto* action = new Action(text, parent);
  QObject::connect(action, &QAction::triggered, parent, [send, id] { send(id); });
  return action;
}

// Gives an item its label and, from what follows the tab, its shortcut in
// the shortcut column.
void LabelItem(QAction& action, const MenuItemResource& item) {
  // What follows the tab shows in the shortcut column. It becomes the
  // item's shortcut, which the menu draws in that column exactly as the text
  // after a tab, so that screen readers hear the label and the key apart;
  // the key is bound by the accelerators only.
  const QString text = QCoreApplication::translate("Menu", item.label);
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  action.setText(text.left(tab));
  action.setShortcut(tab >= 0
                         ? QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText)
                         : QKeySequence());
}

}  // namespace

// The span points at a static table, so it stays valid for the whole run.
std::span<const MenuBarResource> MainMenuResource() {
  return kMainMenu;
}

std::span<const AcceleratorResource> AcceleratorResourceTable() {
  return kAccelerators;
}

void BuildMenuBar(QMenuBar& bar, const CommandSink& send) {
  for (const MenuBarResource& entry : kMainMenu) {
    const QString label = QCoreApplication::translate("Menu", entry.label);
    if (entry.items.empty()) {
      bar.addAction(MakeCommandAction(label, entry.id, &bar, send));
      continue;
    }
    QMenu* menu = bar.addMenu(label);
    for (const MenuItemResource& item : entry.items) {
      if (item.label == nullptr) {
        menu->addSeparator();
      } else {
        QAction* action = MakeCommandAction<ShownShortcutAction>(QString(), item.id, menu, send);
        LabelItem(*action, item);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setCheckable(item.checkable);
        action->setData(item.id);
        menu->addAction(action);
      }
    }
  }
}

void RelabelMenuBar(QMenuBar& bar) {
  const QList<QAction*> tops = bar.actions();
  for (qsizetype i = 0; i < tops.size() && i < static_cast<qsizetype>(std::size(kMainMenu)); ++i) {
    const MenuBarResource& entry = kMainMenu[i];
    tops[i]->setText(QCoreApplication::translate("Menu", entry.label));
    QMenu* menu = tops[i]->menu();
    if (menu == nullptr) continue;
    // The items stand in the table's order; what a menu holds beyond the
    // table relabels itself.
    const QList<QAction*> items = menu->actions();
    for (qsizetype k = 0; k < items.size() && k < static_cast<qsizetype>(entry.items.size()); ++k) {
      if (entry.items[k].label != nullptr) LabelItem(*items[k], entry.items[k]);
    }
  }
}

QString ShownMenuText(const QAction& action) {
  const QKeySequence key = action.shortcut();
  if (key.isEmpty()) return action.text();
  return action.text() + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}

// Looks one level deep, in the menus of the bar. An id that is absent or belongs to an item that
// cannot be checked changes nothing.
void SetMenuChecked(QMenuBar& bar, int id, bool checked) {
  for (QAction* top : bar.actions()) {
    if (QMenu* menu = top->menu()) {
      for (QAction* item : menu->actions()) {
        // setChecked does not emit triggered, so bringing the mark up to date does not send the
        // command again.
        if (item->isCheckable() && item->data().toInt() == id) item->setChecked(checked);
      }
    }
  }
}

// Each table row gets its own action without text, so several keys can send one command: Ctrl+Z
// and Alt+Backspace both send ID_EDIT_UNDO. A key must not appear in two rows, since Qt treats
// such a shortcut as ambiguous and triggers neither action.
void InstallAccelerators(QWidget& window, const CommandSink& send) {
  for (const AcceleratorResource& accel : kAccelerators) {
    QAction* action = MakeCommandAction(QString(), accel.id, &window, send);
    action->setShortcut(QKeySequence(accel.key));
    action->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget; here it is the window, so the
    // key acts while that window is active.
    window.addAction(action);
  }
}

}  // namespace zig
