// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/command_target.h"
#include "core/display_language.h"

namespace zig {

class CZigguretDoc;
class CZigguretView;
class ModalCloseFilter;

// The main window: menu, accelerator keys, icon and title around the one
// view; no toolbar and no status bar. It routes every command it receives.
class CMainFrame : public QMainWindow, public CommandTarget {
 public:
  // `app` is offered the commands nobody closer to the view handles.
  CMainFrame(CZigguretDoc& document, CommandTarget& app);
  ~CMainFrame() override;

  CZigguretView& View() const { return *view_; }

  // Offers the command to the view, the document, the frame and the
  // application in turn; commands nobody handles do nothing.
  void OnCommand(int id);
  bool OnCmdMsg(int id) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A change of the language shown relabels the menus and the title and
  // repaints the view in the other language.
  void changeEvent(QEvent* event) override;

 private:
  // Creation geometry and look of the window.
  void PreCreateWindow();
  void Route(int id);

  CZigguretDoc& document_;
  CommandTarget& app_;
  CZigguretView* view_;
  bool closeAfterCommand_ = false;
  DisplayLanguage labelled_;  // the language of the menus and title
  std::unique_ptr<ModalCloseFilter> modalClose_;
};

}  // namespace zig
