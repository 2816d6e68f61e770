// SPDX-License-Identifier: MIT
// Runs the application tests inside one real application object with its
// frame and view, drawn offscreen, with the profile kept in a scratch folder.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/zigguret_app.h"

#ifndef ZIG_TEST_LANG
#define ZIG_TEST_LANG "C.UTF-8"
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window is checked under the locale the program is built for,
  // whatever locale the tests run in: C unless ZIG_TEST_LANG names another
  // (the English window's tests). Only the name counts, not whether the
  // machine has that locale.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
  qputenv("LANG", ZIG_TEST_LANG);
  QTemporaryDir profile;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
  zig::CZigguretApp app(argc, argv);
  // Tests close the window on purpose; the application must outlive that.
  app.setQuitOnLastWindowClosed(false);
  if (!app.InitInstance()) return 1;
  return RUN_ALL_TESTS();
}
