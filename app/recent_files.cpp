// SPDX-License-Identifier: MIT
#include "app/recent_files.h"

#include <QSettings>

#include "app/profile.h"

namespace zig {
namespace {

// Keeps a list of distinct paths, newest first, and shares it with other windows through the
// profile. Add records a path both in the full list and among the files opened here, while Load
// fills just the full list. Save puts the files opened here ahead of what the profile holds by
// then, so entries from other windows survive while there is room.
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
  // Another window may have written its own files since this one started:
  // they stay, after the ones opened here. A window that opened nothing
  // leaves the list alone.
  if (openedHere_.isEmpty()) return;
  settings.sync();
  RecentFileList stored;
  stored.Load(settings);
  QStringList merged = openedHere_;
  // With a and b opened here and b and c stored, the merged list is a, b, c. Slots past its end
  // are removed below, so no outdated entry stays behind.
  for (const QString& path : stored.entries_) {
    if (!merged.contains(path)) merged.append(path);
  }
  while (merged.size() > kSize) merged.removeLast();
  settings.beginGroup(kSection);
  for (int i = 0; i < kSize; ++i) {
    if (i < merged.size()) {
      settings.setValue(EntryKey(i), merged[i]);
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
  openedHere_.removeAll(path);
  openedHere_.prepend(path);
  while (openedHere_.size() > kSize) openedHere_.removeLast();
}

void RecentFileList::LoadProfile() {
  ReadProfile([this](QSettings& settings) { Load(settings); });
}

void RecentFileList::SaveProfile() const {
  if (!OpenedAny()) return;
  WriteProfile([this](QSettings& settings) { Save(settings); });
}

}  // namespace zig
