// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QWidget>

class QMenuBar;

#include "app/board_scale.h"
#include "app/command_target.h"
#include "app/composer_tools.h"
#include "app/hint_tool.h"
#include "app/player_session.h"
#include "app/print_pipeline.h"
#include "app/puzzle_events.h"
#include "app/qt_window_services.h"
#include "app/settings_flags.h"
#include "core/puzzle_state.h"

namespace zig {

// The one view: paints the puzzle, takes every mouse press and most
// commands. It holds nothing of the puzzle; every handler forwards to the
// rules, the codec or the paint procedure over the program's one puzzle.
// What the window adds beyond that lives in objects of its own: the
// player's session (keys, notes, redo, mistakes) and the composer's tools
// (check, generate, paste, live count). Every change of the puzzle passes
// through one place, the puzzle's events, which all of them hear.
class CZigguretView : public QWidget, public CommandTarget, public PrintableView {
 public:
  explicit CZigguretView(QWidget* parent = nullptr);
  ~CZigguretView() override;

  bool OnCmdMsg(int id) override;

  // The repaint of the whole view, erase included, that a new document asks for.
  void OnInitialUpdate();
  // The language shown changed: the whole picture again, from the other
  // sprite sheet, with the status line and the notes in the new words.
  void OnLanguageChanged();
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
  // What follows a new puzzle (a load, a paste, a new board, a generated
  // one), in one place: notes and redo go, the other-solution mark is
  // searched for, the live count starts afresh.
  void OnPuzzleReplaced();
  // True while a search whose result the window will show (the
  // other-solution mark, the live count) is still at work.
  bool BackgroundWorkRunning() const { return composer_.BackgroundWorkRunning(); }
  // The value of each setting as the window has it now.
  bool SettingOn(Setting setting) const;
  // Puts every setting's check mark on the menu (the frame's, or `bar`),
  // from the one table of settings: the only place the marks are set.
  void ShowSettingChecks(QMenuBar& bar) const;
  void ShowSettingChecks() const;
  const QtWindowServices& QtServices() const { return services_; }
  // Where a rectangle of the board picture shows in the view (拡大表示's
  // scale), and the scale itself.
  QRect BoardToView(const Rect& rect) const;
  BoardScale Scale() const { return zoom_.ScaleFor(size()); }
  // Switches 拡大表示 without asking the profile (for the tests' start).
  void SetBoardZoom(bool on) { zoom_.SetOn(on); }
  // The program's own note on the status line (a hint's words or the live
  // count), if any.
  QString StatusNote() const {
    const QString hint = hint_.StatusText(thePuzzle);
    return hint.isEmpty() ? composer_.LiveNote(thePuzzle) : hint;
  }

  // Command handlers.
  void OnBoardSize();
  void OnFileOpen();
  void OnFileSaveAs();
  void OnFileSaveText();
  void OnFilePrint();
  void OnFilePrintPreview();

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
  // Hooks the window's own followers to the puzzle's changes.
  void ListenToPuzzle();
  // The player's commands (player_commands.cpp); true when `id` is one.
  bool OnPlayerCommand(int id);
  // 拡大表示 and the steps of its scale; true when `id` is one of them.
  bool OnZoomCommand(int id);

  QtWindowServices services_;
  PuzzleEvents events_;
  PlayerSession player_;
  ComposerTools composer_;  // after the events and the session it uses
  HintTool hint_;
  BoardZoom zoom_;
  bool eraseBeforePaint_ = false;
};

}  // namespace zig
