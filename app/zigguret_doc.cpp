// SPDX-License-Identifier: MIT
#include "app/zigguret_doc.h"

#include "app/command_ids.h"
#include "app/zigguret_view.h"

namespace zig {
namespace {

// Answers the save command by handing it to the attached view, which asks for the path and writes
// the puzzle; with no view set, saving does nothing.
constexpr CommandEntry<CZigguretDoc> kDocCommands[] = {
    {ID_FILE_SAVE, &CZigguretDoc::OnFileSave},
};

}  // namespace

bool CZigguretDoc::OnCmdMsg(int id) {
  return DispatchCommand<CZigguretDoc>(*this, kDocCommands, id);
}

bool CZigguretDoc::OnNewDocument() {
  return true;
}

void CZigguretDoc::Serialize(bool) {}

void CZigguretDoc::OnFileSave() {
  if (view_ != nullptr) view_->OnFileSaveAs();
}

}  // namespace zig
