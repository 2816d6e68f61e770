// SPDX-License-Identifier: MIT
#include "app/zigguret_app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <utility>

#include "app/command_ids.h"
#include "app/help_dialogs.h"
#include "app/key_help_dialog.h"
#include "app/language.h"
#include "app/main_frame.h"
#include "app/menu_resources.h"
#include "app/modal_runner.h"
#include "app/print_pipeline.h"
#include "app/profile.h"
#include "app/worker_threads.h"
#include "app/zigguret_doc.h"
#include "app/zigguret_view.h"
#include "core/program_title.h"
#include "core/puzzle_state.h"

namespace zig {
namespace {

constexpr CommandEntry<CZigguretApp> kAppCommands[] = {
    {ID_APP_ABOUT, &CZigguretApp::OnAppAbout},
    {ID_HELP_RULES, &CZigguretApp::OnHelpRules},
    {ID_HELP_CREATE, &CZigguretApp::OnHelpCreate},
    {ID_HELP_ANSWER, &CZigguretApp::OnHelpAnswer},
    {ID_HELP_KEYS, &CZigguretApp::OnHelpKeys},
    {ID_FILE_NEW, &CZigguretApp::OnFileNew},
    {ID_FILE_PRINT_SETUP, &CZigguretApp::OnFilePrintSetup},
    {ID_APP_EXIT, &CZigguretApp::OnAppExit},
};

template <class Dialog>
void ShowModal(QWidget* owner) {
  Dialog dialog(owner);
  RunModal(dialog);
}

}  // namespace

CZigguretApp::CZigguretApp(int& argc, char** argv) : QApplication(argc, argv) {
  setOrganizationName(QStringLiteral("zigguret"));
  setApplicationName(QStringLiteral("zigguret"));
  // The window's class then matches the desktop entry, so a desktop shell
  // pairs the window with its launcher.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zigguret.zigguret"));
  // No display name: the X11 platform would append it to every window title
  // that differs from it, dialogs included.
  connect(this, &QCoreApplication::aboutToQuit, this, [this] { ExitInstance(); });
}

CZigguretApp::~CZigguretApp() {
  frame_.reset();
  document_.reset();
  // Work stopped along the way ends before the program does.
  JoinAllWorkers();
}

CZigguretApp& CZigguretApp::Instance() {
  return *static_cast<CZigguretApp*>(QCoreApplication::instance());
}

bool CZigguretApp::InitInstance() {
  return InitInstance(arguments());
}

bool CZigguretApp::InitInstance(const QStringList& shellArgs) {
  ApplyShownLanguage(*this);
  SetProfileReporter([this](const QString& message) { ReportProfileProblem(message); });
  recentFiles_.LoadProfile();
  profileLoaded_ = true;

  document_ = std::make_unique<CZigguretDoc>();
  frame_ = std::make_unique<CMainFrame>(*document_, *this);

  if (!ProcessShellCommand(shellArgs)) {
    frame_.reset();
    return false;
  }
  frame_->show();
  shown_ = true;
  frame_->View().OnInitialUpdate();
  if (!waitingMessages_.isEmpty()) {
    QTimer::singleShot(0, this, [this] {
      for (const QString& message : std::exchange(waitingMessages_, {})) {
        ReportProfileProblem(message);
      }
    });
  }
  return true;
}

bool CZigguretApp::ProcessShellCommand(const QStringList& args) {
  if (!document_->OnNewDocument()) return false;
  // The first argument that is no option names the file; options (Qt has
  // already taken its own) are ignored, and "--" ends them.
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--")) {
      if (i + 1 < args.size()) OpenDocumentFile(args[i + 1]);
      break;
    }
    if (!args[i].startsWith(QLatin1Char('-')) || args[i] == QLatin1String("-")) {
      OpenDocumentFile(args[i]);
      break;
    }
  }
  return true;
}

void CZigguretApp::OpenDocumentFile(const QString& path) {
  // The first paint resets a puzzle it finds unpainted, which would wipe
  // whatever the load brings, the read-error status included; that reset
  // happens now instead.
  if (thePuzzle.paintPhase == 0) ResetPuzzle(thePuzzle);
  if (!frame_->View().LoadPuzzleFile(path)) return;
  recentFiles_.Add(QFileInfo(path).absoluteFilePath());
  // At once: a logout or a lost display ends the program without an exit.
  recentFiles_.SaveProfile();
}

void CZigguretApp::ExitInstance() {
  if (!profileLoaded_) return;
  recentFiles_.SaveProfile();
}

void CZigguretApp::ReportProfileProblem(const QString& message) {
  // Before the window shows, the message waits for it; once the window has
  // gone (the program ends), the error stream hears it.
  if (!frame_ || !frame_->isVisible()) {
    if (!shown_) {
      waitingMessages_.append(message);
    } else {
      std::fprintf(stderr, "zigguret: %s\n", message.toLocal8Bit().constData());
    }
    return;
  }
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle), message,
                  QMessageBox::Ok, frame_.get());
  RunModal(box);
}

bool CZigguretApp::OnCmdMsg(int id) {
  return DispatchCommand<CZigguretApp>(*this, kAppCommands, id);
}

QPrinter& CZigguretApp::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void CZigguretApp::OnFileNew() {
  // The one document is started afresh without a question (it is never
  // modified); the puzzle and the window stay as they are.
  if (!document_->OnNewDocument()) return;
  if (frame_) frame_->View().OnInitialUpdate();
}

void CZigguretApp::OnFilePrintSetup() {
  RunPrinterSetup(Printer(), frame_.get());
}

void CZigguretApp::OnAppExit() {
  if (frame_) frame_->close();
}

void CZigguretApp::OnAppAbout() {
  ShowModal<CAboutDlg>(frame_.get());
}

void CZigguretApp::OnHelpRules() {
  ShowModal<CRuleDlg>(frame_.get());
}

void CZigguretApp::OnHelpCreate() {
  ShowModal<CCreateHelpDlg>(frame_.get());
}

void CZigguretApp::OnHelpKeys() {
  ShowModal<CKeyHelpDlg>(frame_.get());
}

void CZigguretApp::OnHelpAnswer() {
  ShowModal<CAnswerHelpDlg>(frame_.get());
}

}  // namespace zig
