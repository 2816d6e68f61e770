// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QSettings;

namespace zig {

// The most recently opened files, newest first, kept in the profile between
// runs. The menu does not show them.
class RecentFileList {
 public:
  static constexpr int kSize = 4;

  void Load(QSettings& settings);
  // Writes the files opened in this window in front of those the profile
  // holds now, so that windows closed one after the other keep each other's.
  void Save(QSettings& settings) const;
  // Puts the path first; a path already listed moves up instead of repeating.
  void Add(const QString& path);
  const QStringList& Entries() const { return entries_; }
  // True once a file was opened here: only then has Save anything to add.
  bool OpenedAny() const { return !openedHere_.isEmpty(); }

  // Load and Save on the shared profile (profile.h), the save under its
  // lock, so that windows saving at once keep each other's files.
  void LoadProfile();
  void SaveProfile() const;

 private:
  QStringList entries_;
  QStringList openedHere_;  // newest first
};

}  // namespace zig
