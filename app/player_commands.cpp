// The player's commands of the view: redo, mistakes shown and the notes
// setting.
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

QMenuBar* MenuBarOf(QWidget& view) {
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
  if (QMenuBar* bar = MenuBarOf(*this)) SetMenuChecked(*bar, ID_VIEW_MISTAKES, on);
  // Turning the marks on or off changes cells and clues anywhere.
  services_.RepaintAll();
  player_.Refresh(thePuzzle, services_);
}

void CZigguretView::OnViewNotesAutoClear() {
  const bool on = !player_.NotesAutoClear();
  player_.SetNotesAutoClear(on);
  WriteSettingsFlag(kNotesAutoClearFlag, on);
  if (QMenuBar* bar = MenuBarOf(*this)) SetMenuChecked(*bar, ID_VIEW_NOTES_AUTO_CLEAR, on);
}

void CZigguretView::SyncMenuChecks(QMenuBar& bar) const {
  SetMenuChecked(bar, ID_VIEW_MISTAKES, player_.ShowMistakes());
  SetMenuChecked(bar, ID_VIEW_NOTES_AUTO_CLEAR, player_.NotesAutoClear());
}

}  // namespace zig
