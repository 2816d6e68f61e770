// The player's commands of the view: redo, mistakes shown and the notes
// setting.
#include "app/zigguret_view.h"

namespace zig {

void CZigguretView::OnEditRedo() {}

void CZigguretView::OnViewMistakes() {}

void CZigguretView::OnViewNotesAutoClear() {}

}  // namespace zig
