#include "app/zigguret_view.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>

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
    {ID_COMPOSE_CHECK, &CZigguretView::OnComposeCheck},
    {ID_COMPOSE_GENERATE, &CZigguretView::OnComposeGenerate},
    {ID_EDIT_COPY, &CZigguretView::OnEditCopy},
    {ID_EDIT_PASTE, &CZigguretView::OnEditPaste},
    {ID_EDIT_UNDO, &CZigguretView::OnEditUndo},
    {ID_VIEW_LIVE_COUNT, &CZigguretView::OnViewLiveCount},
    {ID_EDIT_REDO, &CZigguretView::OnEditRedo},
    {ID_VIEW_MISTAKES, &CZigguretView::OnViewMistakes},
    {ID_VIEW_NOTES_AUTO_CLEAR, &CZigguretView::OnViewNotesAutoClear},
    {ID_COMPOSE_BOOK, &CZigguretView::OnComposeBook},
};

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

CZigguretView::CZigguretView(QWidget* parent)
    : QWidget(parent),
      services_(*this),
      otherSolution_([this] { update(); }),
      liveCount_([this] { update(); }) {
  // The paint procedure covers every pixel it owns, so Qt must not fill the
  // background first: only an explicit erase does that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  // Keys reach the view once it has the focus; accelerators still come first.
  setFocusPolicy(Qt::StrongFocus);
}

CZigguretView::~CZigguretView() = default;

PressContext CZigguretView::Context() {
  return PressContext{thePuzzle, services_, &SolveWithWaitCursor<&compose::AutoSolveWithSearch>,
                      player_.Memory()};
}

bool CZigguretView::OnCmdMsg(int id) {
  const bool handled = DispatchCommand<CZigguretView>(*this, kViewCommands, id);
  if (handled) player_.AfterInput(thePuzzle, services_);
  return handled;
}

void CZigguretView::OnInitialUpdate() {
  ShowComposerChoices();
  eraseBeforePaint_ = true;
  update();
}

void CZigguretView::EraseAndRepaintNow() {
  eraseBeforePaint_ = true;
  repaint();
}

void CZigguretView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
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
  const PaintWork work = ApplyPendingPaintWork(thePuzzle, services_);
  liveCount_.Follow(thePuzzle);
  PaintBoard(painter, thePuzzle, work, otherSolution_.For(thePuzzle));
  PaintPlayerOverlay(painter, thePuzzle, player_.Overlay(thePuzzle));
  DrawStatusNote(painter, thePuzzle, liveCount_.Text(thePuzzle));
}

void CZigguretView::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  PressContext context = Context();
  if (!player_.OnMousePress(*event, context)) {
    if (event->button() == Qt::LeftButton) OnLButtonDown(point.x(), point.y());
    if (event->button() == Qt::RightButton) OnRButtonDown(point.x(), point.y());
  }
  player_.AfterInput(thePuzzle, services_);
  QWidget::mousePressEvent(event);
}

void CZigguretView::keyPressEvent(QKeyEvent* event) {
  PressContext context = Context();
  if (!player_.OnKey(*event, context)) {
    QWidget::keyPressEvent(event);
    return;
  }
  player_.AfterInput(thePuzzle, services_);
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
  OnPuzzleReplaced();
}

void CZigguretView::OnFileOpen() {
  const QString path = AskFileName(window(), kDataFileOpen);
  if (path.isEmpty()) return;
  LoadPuzzleFile(path);
}

bool CZigguretView::LoadPuzzleFile(const QString& path) {
  // A failed load leaves the puzzle as it was and sets the read-error status,
  // which the repaint shows on the status line.
  const bool loaded = LoadDataFile(thePuzzle, LocalPath(path)).ok;
  if (loaded) {
    otherSolution_.Update(thePuzzle);
    OnPuzzleReplaced();
  }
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
