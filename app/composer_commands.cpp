// The composer's commands of the view: checking, generating, copying and
// pasting puzzles, undo by key and the live solution count.
#include "app/zigguret_view.h"

namespace zig {

void CZigguretView::OnComposeCheck() {}

void CZigguretView::OnComposeGenerate() {}

void CZigguretView::OnEditCopy() {}

void CZigguretView::OnEditPaste() {}

void CZigguretView::OnEditUndo() {}

void CZigguretView::OnViewLiveCount() {}

}  // namespace zig
