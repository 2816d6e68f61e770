// The player's commands of the view: redo, mistakes shown and the notes
// setting; and the check marks of every setting on the menu.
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

QMenuBar* MenuBarOf(const QWidget& view) {
  auto* frame = qobject_cast<QMainWindow*>(view.window());
  return frame != nullptr ? frame->menuBar() : nullptr;
}

}  // namespace

void CZigguretView::OnEditRedo() {
  PressContext context = Context();
  Redo(context);
}

void CZigguretView::OnViewMistakes() {
  const bool on = !player_.ShowMistakes();
  player_.SetShowMistakes(on);
  WriteSettingsFlag(kShowMistakesFlag, on);
  ShowSettingChecks();
  // Turning the marks on or off changes cells and clues anywhere.
  services_.RepaintAll();
  player_.Refresh(thePuzzle, services_);
}

void CZigguretView::OnViewNotesAutoClear() {
  const bool on = !player_.NotesAutoClear();
  player_.SetNotesAutoClear(on);
  WriteSettingsFlag(kNotesAutoClearFlag, on);
  ShowSettingChecks();
}

bool CZigguretView::SettingOn(Setting setting) const {
  switch (setting) {
    case Setting::kShowMistakes:
      return player_.ShowMistakes();
    case Setting::kNotesAutoClear:
      return player_.NotesAutoClear();
    case Setting::kLiveCount:
      return liveCount_.On();
  }
  return false;
}

void CZigguretView::ShowSettingChecks(QMenuBar& bar) const {
  for (const SettingEntry& entry : kSettingsTable) {
    SetMenuChecked(bar, entry.menuCommand, SettingOn(entry.setting));
  }
}

void CZigguretView::ShowSettingChecks() const {
  if (QMenuBar* bar = MenuBarOf(*this)) ShowSettingChecks(*bar);
}

}  // namespace zig
