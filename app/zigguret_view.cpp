// SPDX-License-Identifier: MIT
#include "app/zigguret_view.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

#include "app/board_accessibility.h"
#include "app/command_ids.h"
#include "app/file_dialogs.h"
#include "app/modal_runner.h"
#include "app/size_dialog.h"
#include "app/wait_cursor.h"
#include "app/zigguret_app.h"
#include "compose/solve_knowing.h"
#include "core/new_board.h"
#include "core/paint_work.h"
#include "core/press_rules.h"
#include "core/puzzle_state.h"
#include "core/screen_layout.h"
#include "io/data_file.h"
#include "io/print_page.h"
#include "io/text_export.h"
#include "ui/paint_board.h"
#include "ui/player_overlay.h"

namespace zig {
namespace {

constexpr CommandEntry<CZigguretView> kViewCommands[] = {
    {ID_BOARD_SIZE, &CZigguretView::OnBoardSize},
    {ID_FILE_OPEN, &CZigguretView::OnFileOpen},
    {ID_FILE_SAVE_AS, &CZigguretView::OnFileSaveAs},
    {ID_FILE_SAVE_TEXT, &CZigguretView::OnFileSaveText},
    {ID_FILE_PRINT, &CZigguretView::OnFilePrint},
    {ID_FILE_PRINT_DIRECT, &CZigguretView::OnFilePrint},
    {ID_FILE_PRINT_PREVIEW, &CZigguretView::OnFilePrintPreview},
};

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

CZigguretView::CZigguretView(QWidget* parent)
    : QWidget(parent),
      services_(*this),
      events_(thePuzzle),
      composer_({*this, services_, events_, [this] { return Context(); },
                 [this] { ShowSettingChecks(); }}),
      hint_(*this) {
  // The paint procedure covers every pixel it owns, so Qt must not fill the
  // background first: only an explicit erase does that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  // Keys reach the view once it has the focus; accelerators still come first.
  setFocusPolicy(Qt::StrongFocus);
  // The picture is drawn, so the view describes its parts to screen readers.
  InstallBoardAccessibility();
  ListenToPuzzle();
}

CZigguretView::~CZigguretView() = default;

void CZigguretView::ListenToPuzzle() {
  events_.Listen([this](const PuzzleState&, const PuzzleChange& change) {
    if (change.replaced) {
      OnPuzzleReplaced();
      return;
    }
    composer_.Follow(thePuzzle, change);
    player_.Follow(thePuzzle, change, services_);
  });
}

void CZigguretView::OnPuzzleReplaced() {
  const PuzzleChange replaced{.replaced = true};
  player_.Follow(thePuzzle, replaced, services_);
  composer_.Follow(thePuzzle, replaced);
}

PressContext CZigguretView::Context() {
  return PressContext{thePuzzle, services_, &SolveWithWaitCursor<&compose::AutoSolveWithSearch>,
                      player_.Memory()};
}

bool CZigguretView::OnCmdMsg(int id) {
  bool handled = false;
  events_.Operate([&] {
    handled = DispatchCommand<CZigguretView>(*this, kViewCommands, id) || composer_.OnCmdMsg(id) ||
              OnPlayerCommand(id) || hint_.OnCmdMsg(id) || OnZoomCommand(id);
  });
  return handled;
}

bool CZigguretView::OnZoomCommand(int id) {
  if (!zoom_.OnCommand(id, *this)) return false;
  ShowSettingChecks();
  return true;
}

QRect CZigguretView::BoardToView(const Rect& rect) const {
  return Scale().ToView(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

void CZigguretView::OnInitialUpdate() {
  ShowSettingChecks();
  eraseBeforePaint_ = true;
  update();
}

void CZigguretView::OnLanguageChanged() {
  update();
}

void CZigguretView::EraseAndRepaintNow() {
  eraseBeforePaint_ = true;
  repaint();
}

void CZigguretView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (zoom_.On()) {
    eraseBeforePaint_ = false;  // the zoomed view covers every pixel with teal or the board
    zoom_.Paint(painter, size(), [this](QPainter& board) { OnDraw(board); });
    return;
  }
  const QColor windowColour = palette().color(QPalette::Window);
  if (eraseBeforePaint_) {
    eraseBeforePaint_ = false;
    painter.fillRect(rect(), windowColour);
  } else {
    // The picture never reaches beyond its own size; a larger view (a
    // maximised window) shows the window colour there, as after an erase.
    const QRegion outside =
        event->region() - QRect(0, 0, layout::kPictureSize.width, layout::kPictureSize.height);
    for (const QRect& part : outside) painter.fillRect(part, windowColour);
  }
  OnDraw(painter);
}

void CZigguretView::OnDraw(QPainter& painter) {
  const bool startsOver = thePuzzle.paintPhase == 0;
  const PaintWork work = ApplyPendingPaintWork(thePuzzle, services_);
  if (startsOver) {
    // The paint starts the puzzle over as the size command asked; the
    // window hears of it once the paint is done.
    QTimer::singleShot(0, this, [this] { events_.Raise(PuzzleChange{.replaced = true}); });
  }
  PaintBoard(painter, thePuzzle, work, composer_.Mark());
  PaintPlayerOverlay(painter, thePuzzle, player_.Overlay(thePuzzle));
  if (!hint_.Paint(painter, thePuzzle))
    DrawStatusNote(painter, thePuzzle, composer_.LiveNote(thePuzzle));
}

void CZigguretView::mousePressEvent(QMouseEvent* event) {
  // Every rule reads presses in picture pixels, whatever the zoom.
  const QPoint point = Scale().ToBoard(event->position().toPoint());
  const QMouseEvent atBoard(event->type(), QPointF(point), event->scenePosition(),
                            event->globalPosition(), event->button(), event->buttons(),
                            event->modifiers());
  events_.Operate([&] {
    PressContext context = Context();
    if (!player_.OnMousePress(atBoard, context)) {
      if (event->button() == Qt::LeftButton) OnLButtonDown(point.x(), point.y());
      if (event->button() == Qt::RightButton) OnRButtonDown(point.x(), point.y());
    }
  });
  QWidget::mousePressEvent(event);
}

void CZigguretView::keyPressEvent(QKeyEvent* event) {
  bool taken = false;
  events_.Operate([&] {
    PressContext context = Context();
    taken = player_.OnKey(*event, context);
  });
  if (!taken) {
    QWidget::keyPressEvent(event);
  }
}

void CZigguretView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonUp();
  if (event->button() == Qt::RightButton) OnRButtonUp();
  QWidget::mouseReleaseEvent(event);
}

void CZigguretView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click comes here instead of as a press. The
  // view takes no double clicks, so that press does nothing (Qt's default
  // would run the press rules again: one double click would solve and then
  // clear the puzzle, or undo twice). The release after it still arrives.
  event->accept();
}

void CZigguretView::OnLButtonDown(int x, int y) {
  PressContext context = Context();
  zig::OnLButtonDown(context, x, y);
}

void CZigguretView::OnRButtonDown(int x, int y) {
  PressContext context = Context();
  zig::OnRButtonDown(context, x, y);
}

void CZigguretView::OnLButtonUp() {
  PressContext context = Context();
  zig::OnLButtonUp(context);
}

void CZigguretView::OnRButtonUp() {
  PressContext context = Context();
  zig::OnRButtonUp(context);
}

void CZigguretView::OnBoardSize() {
  CSizeDlg dialog(window());
  dialog.m_size = thePuzzle.boardSize;
  if (RunModal(dialog) != QDialog::Accepted) return;
  StartNewBoard(thePuzzle, services_, dialog.m_size);
  events_.MarkReplaced();
}

void CZigguretView::OnFileOpen() {
  const QString path = AskFileName(window(), kDataFileOpen);
  if (path.isEmpty()) return;
  LoadPuzzleFile(path);
}

bool CZigguretView::LoadPuzzleFile(const QString& path) {
  // A failed load leaves the puzzle as it was and sets the read-error status,
  // which the repaint shows on the status line.
  bool loaded = false;
  events_.Operate([&] {
    loaded = LoadDataFile(thePuzzle, LocalPath(path)).ok;
    if (loaded) events_.MarkReplaced();
  });
  services_.RepaintAll();
  return loaded;
}

void CZigguretView::OnFileSaveAs() {
  const QString path = AskFileName(window(), kDataFileSave);
  if (path.isEmpty()) return;
  const IoResult result = SaveDataFile(thePuzzle, LocalPath(path));
  if (!result.ok) ReportWriteFailure(window(), path, result);
  services_.RepaintAll();
}

void CZigguretView::OnFileSaveText() {
  const QString path = AskFileName(window(), kTextFileSave);
  if (path.isEmpty()) return;
  const IoResult result = ExportTextFile(thePuzzle, LocalPath(path));
  if (!result.ok) ReportWriteFailure(window(), path, result);
}

void CZigguretView::OnFilePrint() {
  RunPrintJob(*this, CZigguretApp::Instance().Printer(), window());
}

void CZigguretView::OnFilePrintPreview() {
  RunPrintPreview(*this, CZigguretApp::Instance().Printer(), window());
}

bool CZigguretView::OnPreparePrinting(CPrintInfo& info) {
  return DoPreparePrinting(info, window());
}

void CZigguretView::OnBeginPrinting(QPainter&, CPrintInfo&) {}

void CZigguretView::OnPrint(QPainter& painter, CPrintInfo&) {
  SetPrintFont(painter);
  DrawPrintPage(painter, thePuzzle);
}

void CZigguretView::OnEndPrinting(QPainter&, CPrintInfo&) {}

}  // namespace zig
