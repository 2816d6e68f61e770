#include "app/recent_files.h"

#include <QSettings>

namespace zig {
namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int index) {
  return QStringLiteral("File%1").arg(index + 1);
}

}  // namespace

void RecentFileList::Load(QSettings& settings) {
  entries_.clear();
  settings.beginGroup(kSection);
  for (int i = 0; i < kSize; ++i) {
    const QString path = settings.value(EntryKey(i)).toString();
    if (!path.isEmpty() && !entries_.contains(path)) entries_.append(path);
  }
  settings.endGroup();
}

void RecentFileList::Save(QSettings& settings) const {
  settings.beginGroup(kSection);
  for (int i = 0; i < kSize; ++i) {
    if (i < entries_.size()) {
      settings.setValue(EntryKey(i), entries_[i]);
    } else {
      settings.remove(EntryKey(i));
    }
  }
  settings.endGroup();
}

void RecentFileList::Add(const QString& path) {
  entries_.removeAll(path);
  entries_.prepend(path);
  while (entries_.size() > kSize) entries_.removeLast();
}

}  // namespace zig
