// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/checked_status.h"
#include "app/command_target.h"
#include "app/live_count.h"
#include "app/other_solution_marker.h"
#include "app/puzzle_events.h"
#include "core/press_rules.h"
#include "core/window_services.h"

class QWidget;

namespace zig {

// The composer's tools beside the view's own handlers: the check, the generator,
// copy and paste of puzzle texts, the book, undo by key, the live count and
// the other-solution mark. The view offers them every command it does not
// take itself, and they hear every change of the puzzle.
class ComposerTools : public CommandTarget {
 public:
  // What the tools use of the view: its window (the owner of dialogs), its
  // repaint requests, the puzzle's events (a new puzzle is announced there),
  // the press rules' context, and what to do once a setting changed.
  struct ViewParts {
    QWidget& view;
    WindowServices& window;
    PuzzleEvents& events;
    std::function<PressContext()> context;
    std::function<void()> settingsChanged;
  };
  explicit ComposerTools(ViewParts parts);

  bool OnCmdMsg(int id) override;

  // Hears every change of the puzzle (the status's follower first).
  void Follow(PuzzleState& puzzle, const PuzzleChange& change);

  // What the paint shows of the tools.
  const std::optional<compose::OtherSolutionMark>& Mark() const { return otherSolution_.Mark(); }
  QString LiveNote(const PuzzleState& puzzle) const { return liveCount_.Text(puzzle); }

  bool LiveCountOn() const { return liveCount_.On(); }
  // True while a search whose result the window will show (the
  // other-solution mark, the live count) is still at work.
  bool BackgroundWorkRunning() const;

  // Command handlers (composer_commands.cpp, book_command.cpp).
  void OnComposeCheck();
  void OnComposeGenerate();
  void OnComposeBook();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditUndo();
  void OnViewLiveCount();

 private:
  QWidget* window() const;

  ViewParts parts_;
  WindowServices& services_;
  PuzzleEvents& events_;
  CheckedStatus checkedStatus_;
  OtherSolutionMarker otherSolution_;
  LiveCount liveCount_;
};

}  // namespace zig
