// SPDX-License-Identifier: MIT
// Not a test by itself: one window's part in the two-window settings test.
// It loads the profile as a starting window does, writes one flag the way
// the menu does, says "ready", waits for its go file, then stores the
// profile as a closing window does.
//   settings_writer PROFILE_DIR FLAG_KEY true|false RECENT_PATH|- GO_FILE
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <cstdio>

#include "app/recent_files.h"
#include "app/settings_flags.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: settings_writer PROFILE_DIR KEY VALUE PATH GO_FILE\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("zigguret"));
  QCoreApplication::setApplicationName(QStringLiteral("zigguret"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLocal8Bit(argv[1]));

  zig::RecentFileList recent;
  recent.LoadProfile();
  const QByteArray key = argv[2];
  zig::WriteSettingsFlag(zig::SettingsFlag{key.constData(), false}, qstrcmp(argv[3], "true") == 0);
  if (qstrcmp(argv[4], "-") != 0) recent.Add(QString::fromLocal8Bit(argv[4]));
  std::printf("ready\n");
  std::fflush(stdout);

  // Waits for the test to say go; the bound only ends a writer the test
  // left behind.
  const QString go = QString::fromLocal8Bit(argv[5]);
  for (int i = 0; i < 12000 && !QFile::exists(go); ++i) QThread::msleep(10);
  recent.SaveProfile();
  return 0;
}
