// SPDX-License-Identifier: MIT
// Runs the application tests inside one real application object with its
// frame and view, drawn offscreen, with the profile kept in a scratch folder.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/zigguret_app.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window is checked as it shows under a C locale, whatever locale the
  // tests run in; the English window has tests of its own.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
  qputenv("LANG", "C.UTF-8");
  QTemporaryDir profile;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
  zig::CZigguretApp app(argc, argv);
  // Tests close the window on purpose; the application must outlive that.
  app.setQuitOnLastWindowClosed(false);
  if (!app.InitInstance()) return 1;
  return RUN_ALL_TESTS();
}
