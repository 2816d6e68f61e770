#pragma once

#include <QWidget>

class QMenuBar;

#include "app/command_target.h"
#include "app/live_count.h"
#include "app/other_solution_marker.h"
#include "app/player_session.h"
#include "app/print_pipeline.h"
#include "app/qt_window_services.h"

namespace zig {

// The one view: paints the puzzle, takes every mouse press and most
// commands. It holds nothing of the puzzle; every handler forwards to the
// rules, the codec or the paint procedure over the program's one puzzle.
class CZigguretView : public QWidget, public CommandTarget, public PrintableView {
 public:
  explicit CZigguretView(QWidget* parent = nullptr);
  ~CZigguretView() override;

  bool OnCmdMsg(int id) override;

  // The repaint of the whole view, erase included, that a new document asks for.
  void OnInitialUpdate();
  // Erases the whole view to the window colour and paints it before returning.
  void EraseAndRepaintNow();
  // Loads a puzzle data file, all or nothing, and repaints the whole view.
  // A file that cannot be loaded leaves the puzzle as it was and sets the
  // read-error status. True when the puzzle was loaded.
  bool LoadPuzzleFile(const QString& path);

  WindowServices& Services() { return services_; }
  // The keyboard cursor, notes, redo and mistakes of the player's window.
  PlayerSession& Player() { return player_; }
  // The press rules' context over the program's puzzle, with the player's
  // memory, for every change made through the rules.
  PressContext Context();
  // A load, a paste or a new board replaced the puzzle: notes and redo go.
  void OnPuzzleReplaced();
  // Puts the check marks of the player's settings on the menu.
  void SyncMenuChecks(QMenuBar& bar) const;
  const QtWindowServices& QtServices() const { return services_; }

  // Command handlers.
  void OnBoardSize();
  void OnFileOpen();
  void OnFileSaveAs();
  void OnFileSaveText();
  void OnFilePrint();
  void OnFilePrintPreview();

  // The composer's commands (composer_commands.cpp).
  void OnComposeCheck();
  void OnComposeGenerate();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditUndo();
  void OnViewLiveCount();
  // 問題集を作る (book_command.cpp).
  void OnComposeBook();
  // Puts the composer's remembered choices on the menu's check marks.
  void ShowComposerChoices();
  // True while a search whose result the window will show (the
  // other-solution mark, the live count) is still at work.
  bool BackgroundWorkRunning() const;

  // The player's commands (player_commands.cpp).
  void OnEditRedo();
  void OnViewMistakes();
  void OnViewNotesAutoClear();

  // Print job steps.
  bool OnPreparePrinting(CPrintInfo& info) override;
  void OnBeginPrinting(QPainter& painter, CPrintInfo& info) override;
  void OnPrint(QPainter& painter, CPrintInfo& info) override;
  void OnEndPrinting(QPainter& painter, CPrintInfo& info) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnDraw(QPainter& painter);
  void OnLButtonDown(int x, int y);
  void OnRButtonDown(int x, int y);
  void OnLButtonUp();
  void OnRButtonUp();

  QtWindowServices services_;
  OtherSolutionMarker otherSolution_;
  PlayerSession player_;
  LiveCount liveCount_;
  bool eraseBeforePaint_ = false;
};

}  // namespace zig
