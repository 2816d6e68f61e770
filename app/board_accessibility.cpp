// SPDX-License-Identifier: MIT
#include "app/board_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "app/zigguret_view.h"
#include "core/key_cursor.h"
#include "core/mode_buttons.h"
#include "core/player_rules.h"
#include "core/puzzle_state.h"
#include "core/screen_layout.h"
#include "core/sides.h"
#include "core/status_messages.h"
#include "ui/player_overlay.h"

namespace zig {
namespace {

namespace L = layout;

// The texts, each through the translation machinery so that they follow the
// language the window shows.
struct BoardWords {
  // The macro supplies a static tr() under the context BoardAccessibility, so translations are
  // looked up under that name although the struct is no QObject. It leaves the access level at
  // private, hence the public label after it.
  Q_DECLARE_TR_FUNCTIONS(BoardAccessibility)

 public:
  static QString Board() { return tr("盤面"); }
  static QString Field() { return tr("マス目"); }
  static QString StatusLine() { return tr("ステータス"); }
  static QString NumberBar() { return tr("数字の選択"); }
  static QString ModeLabel() { return tr("モード"); }
  static QString Empty() { return tr("空き"); }
  static QString Tower(int height) { return tr("高さ%1").arg(height); }
  static QString Notes(const QString& list) { return tr("メモ %1").arg(list); }
  static QString Candidates(const QString& list) { return tr("候補 %1").arg(list); }
  static QString Wrong() { return tr("誤り"); }
  // Row and column are counted from one here, and the row comes first, unlike the column-first
  // indexing of the cells. The content goes in last, so a percent sign in it is not taken for a
  // placeholder.
  static QString CellName(int row, int column, const QString& content) {
    return tr("%1行%2列：%3").arg(row).arg(column).arg(content);
  }
  static QString NoClue() { return tr("なし"); }
  static QString ClueName(Side side, int line, const QString& content) {
    const QString place = IsColumnSide(side) ? tr("%1列目").arg(line) : tr("%1行目").arg(line);
    return tr("%1 %2：%3").arg(SideWord(side), place, content);
  }
  static QString StripName(Side side) { return tr("%1のヒント").arg(SideWord(side)); }
  // The right side breaks out to the return below the switch, so that the function yields a word
  // on every path without a default case.
  static QString SideWord(Side side) {
    switch (side) {
      case Side::kTop:
        return tr("上");
      case Side::kBottom:
        return tr("下");
      case Side::kLeft:
        return tr("左");
      case Side::kRight:
        break;
    }
    return tr("右");
  }
  static QString ModeName(int mode) {
    return mode == MODE_CREATE ? tr("作成モード") : tr("解答モード");
  }
  // An action of kNone gives a null string, which becomes the name of a button the current mode
  // does not have; state() marks that button invisible.
  static QString ButtonLabel(ButtonAction action) {
    switch (action) {
      case ButtonAction::kToAnswerMode:
        return tr("解答モードへ");
      case ButtonAction::kToCreateMode:
        return tr("作成モードへ");
      case ButtonAction::kRestartAnswer:
        return tr("最初に戻る");
      case ButtonAction::kClearAll:
        return tr("全クリア");
      case ButtonAction::kUndo:
        return tr("1つ戻る");
      case ButtonAction::kAutoSolve:
        return tr("自動解答");
      case ButtonAction::kNone:
        break;
    }
    return QString();
  }
};

void ToTheFramework(QAccessibleEvent* event) {
  QAccessible::updateAccessibility(event);
}
// Replaced through SetAccessibleNewsSink and not null after it: passing null there puts
// ToTheFramework back, so Tell calls it without a check.
AccessibleNewsSink g_newsSink = &ToTheFramework;

// The events come from the stack of Follow, so a sink must be done with the pointer when it
// returns.
void Tell(QAccessibleEvent* event) {
  g_newsSink(event);
}

// A size out of range counts as 0. Lists and the table then have no children, items report
// themselves invalid and the loops over lines do not run, so nothing indexes the puzzle with a bad
// size.
int BoardN() {
  return BoardSizeInRange(thePuzzle.boardSize) ? thePuzzle.boardSize : 0;
}

// Call it for strips only. It counts from kTopClues, so kLeftClues gives index 2, and kSides must
// list the sides in the order of the BoardPart strips. CursorPart goes the opposite way with
// SideIndex and needs the same order.
Side SideOfStrip(BoardPart part) {
  return kSides[static_cast<int>(part) - static_cast<int>(BoardPart::kTopClues)];
}

// A range test, which holds as long as the four strips stay next to each other in BoardPart, from
// kTopClues to kRightClues.
bool IsStrip(BoardPart part) {
  return part >= BoardPart::kTopClues && part <= BoardPart::kRightClues;
}

// Bit k - 1 stands for height k, so the word 1010 in binary gives "2 4" on a board of 4. Bits
// above n are left out, and a word without set bits gives an empty string, which CellText tests
// for.
QString HeightList(std::uint16_t word, int n) {
  QStringList heights;
  for (int k = 1; k <= n; ++k) {
    if ((word >> (k - 1)) & 1) heights << QString::number(k);
  }
  return heights.join(QLatin1Char(' '));
}

// One accessible thing of the board: a part of the view (item < 0), or an
// item of a part: a cell (column * 12 + row) of the field, a clue (line) of
// a strip, a number (height - 1) of the bar.
struct PartKey {
  BoardPart part;
  int item = -1;
  // The order the maps need: by part, then by item. A whole part, with item -1, sorts ahead of its
  // own items.
  bool operator<(const PartKey& other) const {
    return part != other.part ? part < other.part : item < other.item;
  }
  bool operator==(const PartKey&) const = default;
};

// The stride is kMaxBoard, not the current size, so a cell keeps its key when the board changes
// size. With a stride of 12, column 2 and row 3 give 27; columnIndex() gets 2 back by division and
// rowIndex() gets 3 as the remainder.
constexpr int CellItem(int column, int row) {
  return column * kMaxBoard + row;
}

class BoardAccessible;

// One class serves every part and item, and the key decides which it is. It inherits all the
// optional interfaces, but a tool reaches only those that interface_cast hands out for the key, so
// the other methods may assume a fitting part.
class PartAccessible : public QAccessibleInterface,
                       public QAccessibleTableInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleValueInterface,
                       public QAccessibleActionInterface {
 public:
  PartAccessible(CZigguretView& view, PartKey key) : view_(&view), key_(key) {}

  PartKey Key() const { return key_; }

  // QAccessibleInterface
  bool isValid() const override;
  // Parts have no QObject behind them. They are found through the ids that BoardAccessible keeps,
  // not by asking the framework about an object.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface (the field)
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return BoardN(); }
  int rowCount() const override { return BoardN(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // QAccessibleTableCellInterface (a cell)
  bool isSelected() const override { return Focused(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Column and row mean something for items of the field only. For the field itself, with item -1,
  // the remainder would be -1, so callers test the item first.
  int columnIndex() const override { return key_.item / kMaxBoard; }
  int rowIndex() const override { return key_.item % kMaxBoard; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // QAccessibleValueInterface (the number bar: the selected height)
  QVariant currentValue() const override { return int(thePuzzle.selectedNumber); }
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override { return BoardN(); }
  QVariant minimumValue() const override { return 1; }
  QVariant minimumStepSize() const override { return 1; }

  // QAccessibleActionInterface (what can be pressed)
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // Where the part lies on the board picture.
  Rect BoardRect() const;
  bool Focused() const;

 private:
  // Null once the view is gone. The callers cast the result to BoardAccessible, which holds
  // because BoardFactory makes that type for a CZigguretView.
  QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(view_); }
  bool Pressable() const;
  QString Name() const;
  QString CellText(int column, int row) const;
  QString ClueText(Side side, int line) const;

  // Becomes null by itself when the view is destroyed. The part can outlive the view, since the
  // framework owns it, so isValid() looks here first.
  QPointer<CZigguretView> view_;
  PartKey key_;
};

// The view's own accessible object; it keeps its parts' interfaces, which
// the accessibility framework owns once registered.
class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(CZigguretView& view);
  ~BoardAccessible() override;

  int childCount() const override { return kBoardPartCount; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  // The interface of one part or item, made on first use.
  PartAccessible* Part(PartKey key) const;
  // The part the key cursor is on, if it shows.
  std::optional<PartKey> CursorPart() const;
  CZigguretView& View() const { return static_cast<CZigguretView&>(*widget()); }

  // Tells the tools what changed since the last call.
  void Follow();

 private:
  // A snapshot of what the tools were last told. The -1 values mean that nothing has been looked
  // at yet: the first Follow then reports the size as changed, but no change of name or selected
  // number.
  struct Seen {
    int n = -1;
    int selected = -1;
    std::map<PartKey, QString> names;
    std::optional<PartKey> focus;
    bool hasFocus = false;
  };
  Seen Look() const;

  // Mutable because the const lookups create parts on demand. It holds ids, not pointers, since
  // the framework owns the interfaces.
  mutable std::map<PartKey, QAccessible::Id> parts_;
  Seen seen_;
};

// Follows the view's paints (every visible change paints) and focus, and
// tells the tools once the event loop is back, after all of them.
class ChangeWatcher : public QObject {
 public:
  // The view is the parent and deletes the watcher, so the reference to the view stays good for as
  // long as the watcher gets events.
  explicit ChangeWatcher(CZigguretView& view) : QObject(&view), view_(view) {
    view.installEventFilter(this);
  }

 protected:
  // Returns false on every path, so the view still handles its events as usual. Several paints
  // before the event loop returns lead to one Follow, because queued_ holds back the later ones.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != &view_) return false;
    const QEvent::Type type = event->type();
    if ((type == QEvent::Paint || type == QEvent::FocusIn || type == QEvent::FocusOut) &&
        !queued_) {
      queued_ = true;
      // With the watcher as context, the call is dropped if the view and its watcher go first. The
      // flag is cleared ahead of Follow, so that a paint arriving from then on queues another
      // round.
      QTimer::singleShot(0, this, [this] {
        queued_ = false;
        // The accessible object is asked for anew at this point, not kept from the constructor, so
        // the watcher holds no pointer that could go stale.
        if (auto* board =
                static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(&view_))) {
          board->Follow();
        }
      });
    }
    return false;
  }

 private:
  CZigguretView& view_;
  bool queued_ = false;
};

// ---- parts -----------------------------------------------------------------

bool PartAccessible::isValid() const {
  // The view comes first, as the rest of the class relies on a valid part having one. After that
  // an item must lie within the current size: the cell at column 2, row 3 is valid on a board of
  // 4, not on one of 3, and valid again if the board grows back.
  if (view_.isNull()) return false;
  const int n = BoardN();
  switch (key_.part) {
    case BoardPart::kField:
      return key_.item < 0 || (columnIndex() < n && rowIndex() < n);
    case BoardPart::kNumberBar:
      return key_.item < n;
    default:
      return !IsStrip(key_.part) || key_.item < n;
  }
}

QWindow* PartAccessible::window() const {
  return view_.isNull() ? nullptr : view_->window()->windowHandle();
}

// Items have no children to name. A whole part answers only if the key cursor is inside it;
// whether the view has the keyboard focus is not asked here, state() does that.
QAccessibleInterface* PartAccessible::focusChild() const {
  auto* board = static_cast<BoardAccessible*>(Board());
  if (board == nullptr || key_.item >= 0) return nullptr;
  const std::optional<PartKey> cursor = board->CursorPart();
  if (!cursor || cursor->part != key_.part) return nullptr;
  return board->Part(*cursor);
}

// The point is in screen coordinates, as rect() gives them. An invalid item has an empty
// rectangle, which contains no point.
QAccessibleInterface* PartAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* item = child(i);
    if (item != nullptr && item->rect().contains(x, y)) return item;
  }
  return nullptr;
}

// Two levels: an item belongs to its whole part (item -1), and a whole part belongs to the board.
// Without a board the result is null.
QAccessibleInterface* PartAccessible::parent() const {
  auto* board = static_cast<BoardAccessible*>(Board());
  if (board == nullptr || key_.item < 0) return board;
  return board->Part({key_.part, -1});
}

QAccessibleInterface* PartAccessible::child(int index) const {
  auto* board = static_cast<BoardAccessible*>(Board());
  // The range test also guards the division below: on a board of size 0 childCount() is 0, so
  // every index is turned away before BoardN() is divided by.
  if (board == nullptr || key_.item >= 0 || index < 0 || index >= childCount()) return nullptr;
  // Field children run row by row, while the keys run column by column. On a board of 5, index 7
  // is row 1, column 2.
  if (key_.part == BoardPart::kField) return cellAt(index / BoardN(), index % BoardN());
  return board->Part({key_.part, index});
}

int PartAccessible::childCount() const {
  if (key_.item >= 0) return 0;
  const int n = BoardN();
  if (key_.part == BoardPart::kField) return n * n;
  if (IsStrip(key_.part) || key_.part == BoardPart::kNumberBar) return n;
  return 0;
}

// Comparing pointers works because Part returns the same interface for the same key each time. The
// search creates the children it passes if they were not made yet.
int PartAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

// Row and column count from zero and arrive row first; CellItem takes the column first, so the two
// swap places below.
QAccessibleInterface* PartAccessible::cellAt(int row, int column) const {
  auto* board = static_cast<BoardAccessible*>(Board());
  const int n = BoardN();
  if (board == nullptr || key_.part != BoardPart::kField || row < 0 || column < 0 || row >= n ||
      column >= n) {
    return nullptr;
  }
  return board->Part({BoardPart::kField, CellItem(column, row)});
}

QString PartAccessible::columnDescription(int column) const {
  return QString::number(column + 1);
}

QString PartAccessible::rowDescription(int row) const {
  return QString::number(row + 1);
}

// Builds the spoken text of one cell. A placed height leaves out notes and candidates; an empty
// cell adds notes in an answer mode and the open heights after an automatic solution. The mistake
// mark can follow either.
QString PartAccessible::CellText(int column, int row) const {
  const CellRecord& cell = thePuzzle.cells[column][row];
  QStringList content;
  if (cell.value != 0) {
    content << BoardWords::Tower(cell.value);
  } else {
    content << BoardWords::Empty();
    const int n = BoardN();
    if (IsAnswerMode(thePuzzle.mode)) {
      const PencilNotes& noted = view_->Player().Memory()->notes;
      const QString notes = HeightList(NotesOf(thePuzzle, noted, column, row), n);
      if (!notes.isEmpty()) content << BoardWords::Notes(notes);
    }
    if (thePuzzle.mode == MODE_AUTO_SOLVED) {
      std::uint16_t open = 0;
      for (int k = 1; k <= n; ++k) {
        // A height is a candidate while its exclusion entry is 0. On a board of 4 with 1 and 3
        // excluded, bits 1 and 3 are set and the text lists "2 4".
        if (cell.excluded(k) == 0) open |= static_cast<std::uint16_t>(1u << (k - 1));
      }
      if (open != 0) content << BoardWords::Candidates(HeightList(open, n));
    }
  }
  const PlayerOverlay overlay = view_->Player().Overlay(thePuzzle);
  if (overlay.mistakes && overlay.mistakes->cells[column][row]) content << BoardWords::Wrong();
  return BoardWords::CellName(row + 1, column + 1, content.join(QStringLiteral("、")));
}

QString PartAccessible::ClueText(Side side, int line) const {
  // The line counts from zero here and is raised by one only for the spoken name. A clue of 0 or
  // less is read as no clue.
  const int clue = SideLines(thePuzzle, side)[line].clue;
  QString content = clue > 0 ? QString::number(clue) : BoardWords::NoClue();
  const PlayerOverlay overlay = view_->Player().Overlay(thePuzzle);
  if (overlay.mistakes) {
    const FieldMistakes& found = *overlay.mistakes;
    if (BySide(side, found.top, found.bottom, found.left, found.right)[line]) {
      content += QStringLiteral("、") + BoardWords::Wrong();
    }
  }
  return BoardWords::ClueName(side, line + 1, content);
}

QString PartAccessible::Name() const {
  // Must come before the switch: the texts below index the puzzle and use the view, which an
  // invalid part may not do.
  if (!isValid()) return QString();
  switch (key_.part) {
    case BoardPart::kStatusLine:
      return ShownStatusText(*view_);
    case BoardPart::kField:
      if (key_.item < 0) return BoardWords::Field();
      return CellText(columnIndex(), rowIndex());
    case BoardPart::kNumberBar:
      if (key_.item < 0) return BoardWords::NumberBar();
      return QString::number(key_.item + 1);
    case BoardPart::kModeLabel:
      return BoardWords::ModeName(thePuzzle.mode);
    case BoardPart::kUpperButton:
      return BoardWords::ButtonLabel(ButtonsForMode(thePuzzle.mode).upper);
    case BoardPart::kLowerButton:
      return BoardWords::ButtonLabel(ButtonsForMode(thePuzzle.mode).lower);
    default:
      break;
  }
  // Only the four strips get this far, since each other part has returned inside the switch;
  // SideOfStrip depends on that.
  const Side side = SideOfStrip(key_.part);
  if (key_.item < 0) return BoardWords::StripName(side);
  return ClueText(side, key_.item);
}

QString PartAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return Name();
    case QAccessible::Value:
      // Only the bar as a whole has a value, the selected height. Its items show the selection
      // through their state instead.
      if (key_.part == BoardPart::kNumberBar && key_.item < 0) {
        return QString::number(thePuzzle.selectedNumber);
      }
      return QString();
    default:
      return QString();
  }
}

// In picture pixels, before any zoom; rect() and doAction() turn it into view pixels with
// BoardToView. Call it for valid parts. For the bar the item is the height less one, so item 3
// asks NumberBox for height 4.
Rect PartAccessible::BoardRect() const {
  const int n = BoardN();
  const int item = key_.item;
  switch (key_.part) {
    case BoardPart::kStatusLine:
      return StatusLineRect();
    case BoardPart::kField:
      return item < 0 ? L::FieldRect(n) : L::CellRect(columnIndex(), rowIndex());
    case BoardPart::kTopClues:
      return item < 0 ? L::TopClueStrip(n) : L::AreaAt(L::TopClueBox(item), L::kBox, L::kBox);
    case BoardPart::kBottomClues:
      return item < 0 ? L::BottomClueStrip(n)
                      : L::AreaAt(L::BottomClueBox(n, item), L::kBox, L::kBox);
    case BoardPart::kLeftClues:
      return item < 0 ? L::LeftClueStrip(n) : L::AreaAt(L::LeftClueBox(item), L::kBox, L::kBox);
    case BoardPart::kRightClues:
      return item < 0 ? L::RightClueStrip(n)
                      : L::AreaAt(L::RightClueBox(n, item), L::kBox, L::kBox);
    case BoardPart::kNumberBar:
      return item < 0 ? L::NumberBarRect(n)
                      : L::AreaAt(L::NumberBox(n, item + 1), L::kBox, L::kBox);
    case BoardPart::kModeLabel:
      return L::AreaAt(L::ModeLabel(n), L::kModeLabelSize.width, L::kModeLabelSize.height);
    case BoardPart::kUpperButton:
      return L::UpperButtonPressRect(n);
    case BoardPart::kLowerButton:
      return L::LowerButtonPressRect(n);
  }
  return {};
}

// Two conversions, from picture to view and from view to screen, because the framework expects
// screen coordinates.
QRect PartAccessible::rect() const {
  if (!isValid()) return QRect();
  const QRect local = view_->BoardToView(BoardRect());
  return QRect(view_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role PartAccessible::role() const {
  switch (key_.part) {
    case BoardPart::kStatusLine:
    case BoardPart::kModeLabel:
      return QAccessible::StaticText;
    case BoardPart::kField:
      return key_.item < 0 ? QAccessible::Table : QAccessible::Cell;
    case BoardPart::kUpperButton:
    case BoardPart::kLowerButton:
      return QAccessible::Button;
    default:
      return key_.item < 0 ? QAccessible::List : QAccessible::ListItem;
  }
}

// Tells whether the key cursor stands on this very item. It says nothing of the keyboard focus,
// which state() requires in addition before it reports the item as focused.
bool PartAccessible::Focused() const {
  auto* board = static_cast<BoardAccessible*>(Board());
  if (board == nullptr) return false;
  const std::optional<PartKey> cursor = board->CursorPart();
  return cursor && *cursor == key_;
}

QAccessible::State PartAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const ModeButtons buttons = ButtonsForMode(thePuzzle.mode);
  // Worked out for any part, but used only if the part is one of the two buttons; for others the
  // value has no meaning.
  const bool buttonShown = key_.part == BoardPart::kUpperButton
                               ? buttons.upper != ButtonAction::kNone
                               : buttons.lower != ButtonAction::kNone;
  state.readOnly = key_.part == BoardPart::kStatusLine || key_.part == BoardPart::kModeLabel;
  if ((key_.part == BoardPart::kUpperButton || key_.part == BoardPart::kLowerButton) &&
      !buttonShown) {
    state.invisible = true;
  }
  const bool item = key_.item >= 0;
  if (item && (key_.part == BoardPart::kField || IsStrip(key_.part))) {
    state.focusable = true;
    state.focused = Focused() && view_->hasFocus();
  }
  if (item && key_.part == BoardPart::kNumberBar) {
    state.selectable = true;
    state.selected = key_.item + 1 == thePuzzle.selectedNumber;
  }
  return state;
}

// The result is a void pointer, so each cast must first name the base that the caller will read it
// as. A plain pointer to the object would point at the wrong base among the five.
void* PartAccessible::interface_cast(QAccessible::InterfaceType type) {
  const bool item = key_.item >= 0;
  switch (type) {
    case QAccessible::TableInterface:
      return key_.part == BoardPart::kField && !item ? static_cast<QAccessibleTableInterface*>(this)
                                                     : nullptr;
    case QAccessible::TableCellInterface:
      return key_.part == BoardPart::kField && item
                 ? static_cast<QAccessibleTableCellInterface*>(this)
                 : nullptr;
    case QAccessible::ValueInterface:
      return key_.part == BoardPart::kNumberBar && !item
                 ? static_cast<QAccessibleValueInterface*>(this)
                 : nullptr;
    case QAccessible::ActionInterface:
      return Pressable() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    default:
      return nullptr;
  }
}

// Buttons can be pressed, and so can cells, clue boxes and numbers. The whole field, strips and
// bar cannot: a click at their centre would just hit whichever item lies there.
bool PartAccessible::Pressable() const {
  const bool item = key_.item >= 0;
  return key_.part == BoardPart::kUpperButton || key_.part == BoardPart::kLowerButton ||
         (item && key_.part != BoardPart::kStatusLine && key_.part != BoardPart::kModeLabel);
}

QStringList PartAccessible::actionNames() const {
  return {pressAction()};
}

// A press of the part is a left click at its centre, through the view's
// own mouse handling, so that it obeys every rule a click obeys.
void PartAccessible::doAction(const QString& actionName) {
  // Past this test the view is known to exist and the rectangle belongs to the current board.
  if (actionName != pressAction() || !isValid()) return;
  const Rect box = BoardRect();
  const QRect local = view_->BoardToView(box);
  const QPointF at = QRectF(local).center();
  const QPointF global = view_->mapToGlobal(at);
  // The last button argument is the state after the event: left held for the press, none held for
  // the release. sendEvent delivers at once, so the view has handled the press before the release
  // is made.
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(view_.data(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(view_.data(), &release);
}

void PartAccessible::setCurrentValue(const QVariant& value) {
  // A value that is no number converts to 0 and is turned away by the range test. Height 4 presses
  // item 3 of the bar, so the view's click handling decides whether the selection changes.
  const int height = value.toInt();
  auto* board = static_cast<BoardAccessible*>(Board());
  if (board == nullptr || height < 1 || height > BoardN()) return;
  board->Part({BoardPart::kNumberBar, height - 1})->doAction(pressAction());
}

// ---- the board -----------------------------------------------------------

BoardAccessible::BoardAccessible(CZigguretView& view)
    : QAccessibleWidget(&view, QAccessible::Client, BoardWords::Board()) {
  // Not leaked: the watcher makes the view its parent. Changes are followed from here on, so
  // nothing is compared for a view that no tool has asked about.
  new ChangeWatcher(view);
}

// The parts stay with the framework, which deletes every interface it holds
// when the program ends; once the view is gone they report themselves
// invalid. Deleting them here could delete them twice at the end, when the
// framework's cache is taken down in no particular order.
BoardAccessible::~BoardAccessible() = default;

// One interface per key, registered once. A second one for the same key would break indexOfChild,
// which compares pointers, and would give the tools two identities for one thing.
PartAccessible* BoardAccessible::Part(PartKey key) const {
  if (const auto found = parts_.find(key); found != parts_.end()) {
    return static_cast<PartAccessible*>(QAccessible::accessibleInterface(found->second));
  }
  auto* part = new PartAccessible(View(), key);
  parts_[key] = QAccessible::registerAccessibleInterface(part);
  return part;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= kBoardPartCount) return nullptr;
  // The child index is the BoardPart value itself, so kBoardPartCount must match the number of
  // enumerators.
  return Part({static_cast<BoardPart>(index), -1});
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < kBoardPartCount; ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  for (int i = 0; i < kBoardPartCount; ++i) {
    QAccessibleInterface* part = child(i);
    if (part->rect().contains(x, y)) return part;
  }
  return nullptr;
}

// In create mode the cursor walks the clue boxes, otherwise the cells. Positions are held to the
// last line, so a cursor at column 7 on a board of 5 counts as column 4. No cursor shown, or no
// usable size, gives nothing.
std::optional<PartKey> BoardAccessible::CursorPart() const {
  const KeyCursor& cursor = View().Player().Cursor();
  const int n = BoardN();
  if (!cursor.shown || n == 0) return std::nullopt;
  if (thePuzzle.mode == MODE_CREATE) {
    const auto strip =
        static_cast<BoardPart>(static_cast<int>(BoardPart::kTopClues) + SideIndex(cursor.side));
    return PartKey{strip, std::min<int>(cursor.clue, n - 1)};
  }
  return PartKey{BoardPart::kField,
                 CellItem(std::min<int>(cursor.column, n - 1), std::min<int>(cursor.row, n - 1))};
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  const std::optional<PartKey> cursor = CursorPart();
  return cursor ? Part(*cursor) : nullptr;
}

QString BoardAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return BoardWords::Board();
  return QAccessibleWidget::text(t);
}

// Takes the names through Part, and so creates any interface not made yet. On a board of 9 that is
// 127 names: 10 parts, 81 cells and 36 clues.
BoardAccessible::Seen BoardAccessible::Look() const {
  Seen seen;
  seen.n = BoardN();
  seen.selected = thePuzzle.selectedNumber;
  seen.focus = CursorPart();
  seen.hasFocus = View().hasFocus();
  const auto note = [&](PartKey key) { seen.names[key] = Part(key)->text(QAccessible::Name); };
  for (int i = 0; i < kBoardPartCount; ++i) {
    const auto part = static_cast<BoardPart>(i);
    note({part, -1});
    // The items of the bar are skipped: their names are plain numbers that depend on the item
    // alone, so they cannot change.
    if (part == BoardPart::kNumberBar) continue;
    for (int item = 0; item < seen.n; ++item) {
      // For the field the outer loop counts columns and the inner one rows.
      if (part == BoardPart::kField) {
        for (int row = 0; row < seen.n; ++row) note({part, CellItem(item, row)});
      } else if (IsStrip(part)) {
        note({part, item});
      }
    }
  }
  return seen;
}

// Compares a fresh snapshot with the last one and sends an event for each difference. The change
// of size goes first, so that tools rebuild the table and lists before they hear about names,
// selection and focus in them.
void BoardAccessible::Follow() {
  Seen now = Look();
  const auto tell = [](QAccessibleInterface* about, QAccessible::Event type) {
    QAccessibleEvent event(about, type);
    Tell(&event);
  };
  if (now.n != seen_.n) {
    QAccessibleTableModelChangeEvent reset(Part({BoardPart::kField, -1}),
                                           QAccessibleTableModelChangeEvent::ModelReset);
    Tell(&reset);
    for (BoardPart part : {BoardPart::kTopClues, BoardPart::kBottomClues, BoardPart::kLeftClues,
                           BoardPart::kRightClues, BoardPart::kNumberBar}) {
      tell(Part({part, -1}), QAccessible::ObjectReorder);
    }
  }
  for (const auto& [key, name] : now.names) {
    const auto before = seen_.names.find(key);
    // Only things in both snapshots are compared. Cells that appear with a larger board were
    // covered by the reset above, and those that vanished are not in the new map.
    if (before != seen_.names.end() && before->second != name) {
      tell(Part(key), QAccessible::NameChanged);
    }
  }
  // The second test keeps the first call quiet, when there is no earlier selection. Going from 3
  // to 5 reports the new value, then items 2 and 4; a height outside the board, such as 0, has no
  // item to report.
  if (now.selected != seen_.selected && seen_.selected >= 0) {
    QAccessibleValueChangeEvent changed(Part({BoardPart::kNumberBar, -1}), now.selected);
    Tell(&changed);
    for (const int height : {seen_.selected, now.selected}) {
      if (height >= 1 && height <= now.n) {
        tell(Part({BoardPart::kNumberBar, height - 1}), QAccessible::SelectionWithin);
      }
    }
  }
  // Told when the cursor moved or when the view has just gained the keyboard focus, even if the
  // cursor stayed where it was.
  if (now.hasFocus && now.focus && (now.focus != seen_.focus || !seen_.hasFocus)) {
    tell(Part(*now.focus), QAccessible::Focus);
  }
  // Last, since all the comparisons above need the previous snapshot.
  seen_ = std::move(now);
}

// Null for any other object leaves it to the remaining factories.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<CZigguretView*>(object)) return new BoardAccessible(*view);
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  // The static local runs the installation once, however often the function is called.
  static const bool installed = [] {
    QAccessible::installFactory(&BoardFactory);
    return true;
  }();
  (void)installed;
}

// Null brings back the framework's own sink. The returned one can be passed in again to restore
// what was there.
AccessibleNewsSink SetAccessibleNewsSink(AccessibleNewsSink sink) {
  const AccessibleNewsSink previous = g_newsSink;
  g_newsSink = sink != nullptr ? sink : &ToTheFramework;
  return previous;
}

// The solved message wins over everything. Otherwise the text of the status is shown, and the
// view's note replaces it only when the status is STATUS_NONE and the note is not empty. Blanks
// are cut at both ends.
QString ShownStatusText(CZigguretView& view) {
  const PlayerOverlay overlay = view.Player().Overlay(thePuzzle);
  QString text;
  if (overlay.solvedMessage) {
    text = SolvedMessage();
  } else {
    text = QString::fromUtf8(StatusLineText(thePuzzle.status));
    if (thePuzzle.status == STATUS_NONE) {
      const QString note = view.StatusNote();
      if (!note.isEmpty()) text = note;
    }
  }
  return text.trimmed();
}

}  // namespace zig
