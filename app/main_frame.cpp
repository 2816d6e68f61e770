// SPDX-License-Identifier: MIT
#include "app/main_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <utility>

#include "app/language.h"
#include "app/menu_resources.h"
#include "app/modal_close_filter.h"
#include "app/progress_run.h"
#include "app/zigguret_doc.h"
#include "app/zigguret_view.h"

namespace zig {

CMainFrame::CMainFrame(CZigguretDoc& document, CommandTarget& app)
    : document_(document), app_(app), view_(new CZigguretView(this)), labelled_(ShownLanguage()) {
  PreCreateWindow();
  setCentralWidget(view_);
  const CommandSink send = [this](int id) { OnCommand(id); };
  BuildMenuBar(*menuBar(), send);
  AddLanguageMenu(*menuBar(), this);
  view_->ShowSettingChecks(*menuBar());
  InstallAccelerators(*this, send);
  document_.SetView(view_);
  modalClose_ = std::make_unique<ModalCloseFilter>(*this, ProgressRunning, [this] { close(); });
}

CMainFrame::~CMainFrame() {
  document_.SetView(nullptr);
}

void CMainFrame::PreCreateWindow() {
  setWindowTitle(QCoreApplication::translate("Title", kAppTitle));
  setWindowIcon(QIcon(QPixmap(QStringLiteral(":/zigguret/icon.bmp"))));
  // An ordinary sizable window with caption, system menu, minimise and
  // maximise; the document's name never joins the title.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  // The frame is not known before the window is shown; the first paint fits
  // the window to the board anyway.
  move(10, 10);
  resize(300, 200);
}

void CMainFrame::OnCommand(int id) {
  Route(id);
  // A close asked for while the command's work ran comes now that the work
  // has stopped.
  if (std::exchange(closeAfterCommand_, false)) close();
}

void CMainFrame::Route(int id) {
  if (view_->OnCmdMsg(id)) return;
  if (document_.OnCmdMsg(id)) return;
  if (OnCmdMsg(id)) return;
  app_.OnCmdMsg(id);
}

bool CMainFrame::OnCmdMsg(int) {
  return false;
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The catalogues installed at start announce themselves too; only a
  // real change of language touches the window.
  if (event->type() != QEvent::LanguageChange || labelled_ == ShownLanguage()) return;
  labelled_ = ShownLanguage();
  setWindowTitle(QCoreApplication::translate("Title", kAppTitle));
  RelabelMenuBar(*menuBar());
  RelabelLanguageMenu(*menuBar());
  view_->OnLanguageChanged();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Work the user waits for (a check, a generation) is stopped first; the
  // window closes once it has ended.
  if (StopProgressForClose()) {
    closeAfterCommand_ = true;
    event->ignore();
    return;
  }
  // The document is never modified, so there is nothing to ask.
  event->accept();
}

}  // namespace zig
