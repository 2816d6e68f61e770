// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QStringList>
#include <memory>

#include "app/command_target.h"
#include "app/recent_files.h"

class QPrinter;

namespace zig {

class CMainFrame;
class CZigguretDoc;

// The application: profile settings, the one document with its frame and
// view, the printer kept for the session, and the commands of the help menu,
// new document, printer setup and exit.
class CZigguretApp : public QApplication, public CommandTarget {
 public:
  CZigguretApp(int& argc, char** argv);
  ~CZigguretApp() override;

  static CZigguretApp& Instance();

  // Builds the document, frame and view and handles the command line (the
  // application's own arguments, or shellArgs). False when the program
  // should end at once.
  bool InitInstance();
  bool InitInstance(const QStringList& shellArgs);
  // Stores the profile settings; runs when the event loop has ended.
  void ExitInstance();

  bool OnCmdMsg(int id) override;

  // The command line: a new document, and the puzzle of the first file named
  // there (the first argument that is no option, or the one after "--")
  // loaded as the load command does. A file that cannot be loaded
  // leaves the read-error status on the status line; the program still
  // starts. False when the program should end at once.
  bool ProcessShellCommand(const QStringList& args);

  CMainFrame* MainFrame() const { return frame_.get(); }
  CZigguretDoc* Document() const { return document_.get(); }
  QPrinter& Printer();
  RecentFileList& RecentFiles() { return recentFiles_; }

  void OnFileNew();
  void OnFilePrintSetup();
  void OnAppExit();
  void OnAppAbout();
  void OnHelpRules();
  void OnHelpCreate();
  void OnHelpAnswer();
  void OnHelpKeys();

 private:
  // Loads the puzzle of a file named on the command line; a loaded file joins
  // the recent-file list under its absolute path.
  void OpenDocumentFile(const QString& path);
  // A profile that cannot be read or written, told once (profile.h).
  void ReportProfileProblem(const QString& message);

  std::unique_ptr<CZigguretDoc> document_;
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<QPrinter> printer_;
  RecentFileList recentFiles_;
  bool profileLoaded_ = false;
  bool shown_ = false;
  QStringList waitingMessages_;
};

}  // namespace zig
