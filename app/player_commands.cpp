// SPDX-License-Identifier: MIT
// The player's commands: redo, mistakes shown and the notes setting; and
// the check marks of every setting on the menu.
#include <QMainWindow>
#include <QMenuBar>

#include "app/command_ids.h"
#include "app/menu_resources.h"
#include "app/settings_flags.h"
#include "app/zigguret_view.h"
#include "core/player_rules.h"
#include "core/puzzle_state.h"

namespace zig {
namespace {

// Carries out the player's menu commands and keeps the check marks in step with the settings.
// OnPlayerCommand hands the id with a fresh press context to PlayerSession::OnCommand, which
// redoes a step or flips a flag and writes it to the settings. Once the session has taken the
// command, ShowSettingChecks walks kSettingsTable and sets each entry's mark from SettingOn, which
// asks the player, the composer or the zoom.
QMenuBar* MenuBarOf(const QWidget& view) {
  auto* frame = qobject_cast<QMainWindow*>(view.window());
  return frame != nullptr ? frame->menuBar() : nullptr;
}

}  // namespace

bool PlayerSession::OnCommand(int id, PressContext& context) {
  switch (id) {
    case ID_EDIT_REDO:
      Redo(context);
      return true;
    case ID_VIEW_MISTAKES:
      showMistakes_ = !showMistakes_;
      WriteSettingsFlag(kShowMistakesFlag, showMistakes_);
      // Turning the marks on or off changes cells and clues anywhere.
      context.window.RepaintAll();
      // Showing mistakes also switches on the solved message. With both settings off SolvedNow is
      // false, so turning one on over a solved field announces it at once.
      Refresh(context.puzzle, context.window);
      return true;
    case ID_VIEW_ANNOUNCE_SOLVED:
      announceSolved_ = !announceSolved_;
      WriteSettingsFlag(kAnnounceSolvedFlag, announceSolved_);
      Refresh(context.puzzle, context.window);
      return true;
    case ID_VIEW_NOTES_AUTO_CLEAR:
      memory_.notesAutoClear = !memory_.notesAutoClear;
      WriteSettingsFlag(kNotesAutoClearFlag, memory_.notesAutoClear);
      return true;
    default:
      return false;
  }
}

bool CZigguretView::OnPlayerCommand(int id) {
  PressContext context = Context();
  if (!player_.OnCommand(id, context)) return false;
  ShowSettingChecks();
  return true;
}

bool CZigguretView::SettingOn(Setting setting) const {
  switch (setting) {
    case Setting::kShowMistakes:
      return player_.ShowMistakes();
    case Setting::kNotesAutoClear:
      return player_.NotesAutoClear();
    case Setting::kLiveCount:
      return composer_.LiveCountOn();
    case Setting::kAnnounceSolved:
      return player_.AnnounceSolved();
    case Setting::kBoardZoom:
      return zoom_.On();
  }
  return false;
}

void CZigguretView::ShowSettingChecks(QMenuBar& bar) const {
  for (const SettingEntry& entry : kSettingsTable) {
    SetMenuChecked(bar, entry.menuCommand, SettingOn(entry.setting));
  }
}

void CZigguretView::ShowSettingChecks() const {
  // A view whose window is not a QMainWindow has no menu bar, and then nothing is marked.
  if (QMenuBar* bar = MenuBarOf(*this)) ShowSettingChecks(*bar);
}

}  // namespace zig
