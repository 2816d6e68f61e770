// SPDX-License-Identifier: MIT
#include "app/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <cstdio>
#include <utility>

namespace zig {
namespace {

// How long a write waits for another window's write to end. A lock left by
// a window that died is taken over at once (QLockFile sees its process is
// gone), so the wait is only ever spent on a live writer, whose flush to a
// busy disk can take tens of seconds: writing without the lock then would
// drop the files that window had just listed.
constexpr int kLockWaitMilliseconds = 120000;

std::function<void(const QString&)>& Reporter() {
  static std::function<void(const QString&)> report;
  return report;
}

enum Problem { kTooLarge = 1, kNotWritten = 2 };

void ReportOnce(Problem problem, const QString& message) {
  static int told = 0;
  if (told & problem) return;
  told |= problem;
  if (Reporter()) {
    Reporter()(message);
  } else {
    std::fprintf(stderr, "zigguret: %s\n", message.toLocal8Bit().constData());
  }
}

bool TooLarge() {
  const QFileInfo file(ProfilePath());
  if (!file.isFile() || file.size() <= kMaxProfileBytes) return false;
  ReportOnce(kTooLarge,
             QCoreApplication::translate("Profile",
                                         "設定ファイル %1 は大きすぎるため読み込みません。"
                                         "既定の設定で続けます。")
                 .arg(QDir::toNativeSeparators(file.filePath())));
  return true;
}

void ReportNotWritten() {
  ReportOnce(kNotWritten, QCoreApplication::translate("Profile", "設定を保存できません: %1")
                              .arg(QDir::toNativeSeparators(ProfilePath())));
}

}  // namespace

QString ProfilePath() {
  // QSettings knows where the profile lives but reads the file when it is
  // opened; a sibling that does not exist tells the folder without that.
  const QString probe =
      QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QStringLiteral("%1.path-probe").arg(QCoreApplication::applicationName()))
          .fileName();
  const QFileInfo info(probe);
  return info.dir().filePath(QCoreApplication::applicationName() + QLatin1Char('.') +
                             info.suffix());
}

bool ReadProfile(const std::function<void(QSettings& settings)>& read) {
  if (TooLarge()) return false;
  QSettings settings;
  read(settings);
  return true;
}

bool WriteProfile(const std::function<void(QSettings& settings)>& write) {
  if (TooLarge()) return false;
  const QString path = ProfilePath();
  QDir().mkpath(QFileInfo(path).path());
  // Not QSettings' own lock name: it takes that one inside sync().
  QLockFile lock(path + QStringLiteral(".merge-lock"));
  // Stale only when its window is gone, never by age alone: a live writer
  // may be held up in its flush longer than QLockFile's default half minute.
  lock.setStaleLockTime(0);
  const bool locked = lock.tryLock(kLockWaitMilliseconds);
  bool written = false;
  {
    QSettings settings;
    settings.sync();  // what other windows wrote since this one last looked
    if (settings.status() == QSettings::NoError) {
      write(settings);
      settings.sync();
      written = settings.status() == QSettings::NoError && settings.isWritable();
    }
  }
  if (locked) lock.unlock();
  if (!written) ReportNotWritten();
  return written;
}

void SetProfileReporter(std::function<void(const QString& message)> report) {
  Reporter() = std::move(report);
}

}  // namespace zig
