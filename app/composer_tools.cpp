// SPDX-License-Identifier: MIT
#include "app/composer_tools.h"

#include <QWidget>
#include <utility>

#include "app/command_ids.h"

namespace zig {
namespace {

// Routes command ids to the composer's handlers through one table, and passes each puzzle change
// to the checked status, the other-solution mark and the live count, in that order. The mark and
// the count request repaints through callbacks, and either may have background work running.
constexpr CommandEntry<ComposerTools> kComposerCommands[] = {
    {ID_COMPOSE_CHECK, &ComposerTools::OnComposeCheck},
    {ID_COMPOSE_GENERATE, &ComposerTools::OnComposeGenerate},
    {ID_COMPOSE_BOOK, &ComposerTools::OnComposeBook},
    {ID_EDIT_COPY, &ComposerTools::OnEditCopy},
    {ID_EDIT_PASTE, &ComposerTools::OnEditPaste},
    {ID_EDIT_UNDO, &ComposerTools::OnEditUndo},
    {ID_VIEW_LIVE_COUNT, &ComposerTools::OnViewLiveCount},
};

}  // namespace

// The references are bound through parts_, not the moved-from argument, so parts_ must stay
// declared first. The callbacks capture this, tying them to the object's address.
ComposerTools::ComposerTools(ViewParts parts)
    : parts_(std::move(parts)),
      services_(parts_.window),
      events_(parts_.events),
      otherSolution_([this] { parts_.view.update(); }),
      liveCount_([this] { parts_.view.update(); }) {}

bool ComposerTools::OnCmdMsg(int id) {
  return DispatchCommand<ComposerTools>(*this, kComposerCommands, id);
}

void ComposerTools::Follow(PuzzleState& puzzle, const PuzzleChange& change) {
  // What the status's follower changes is a change of its own, heard by
  // everyone.
  events_.Operate([&] { checkedStatus_.Follow(puzzle, change, services_); });
  otherSolution_.Follow(puzzle, change);
  liveCount_.Follow(puzzle, change);
}

bool ComposerTools::BackgroundWorkRunning() const {
  return otherSolution_.Searching() || liveCount_.Counting();
}

QWidget* ComposerTools::window() const {
  return parts_.view.window();
}

}  // namespace zig
