#include "app/zigguret_doc.h"

#include <QFile>

#include "app/command_ids.h"
#include "app/zigguret_view.h"

namespace zig {
namespace {

constexpr CommandEntry<CZigguretDoc> kDocCommands[] = {
    {ID_FILE_SAVE, &CZigguretDoc::OnFileSave},
};

}  // namespace

bool CZigguretDoc::OnCmdMsg(int id) {
  return DispatchCommand<CZigguretDoc>(*this, kDocCommands, id);
}

bool CZigguretDoc::OnNewDocument() {
  pathName_.clear();
  return true;
}

bool CZigguretDoc::OnOpenDocument(const QString& path, QString* reason) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (reason != nullptr) *reason = file.errorString();
    return false;
  }
  Serialize(false);
  pathName_ = path;
  return true;
}

void CZigguretDoc::Serialize(bool) {}

void CZigguretDoc::OnFileSave() {
  if (view_ != nullptr) view_->OnFileSaveAs();
}

}  // namespace zig
