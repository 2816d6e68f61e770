// SPDX-License-Identifier: MIT
// Runs the English window's tests: one application started under an
// English locale, with the profile kept in a scratch folder.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/zigguret_app.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
  // Whether or not the machine has this locale: only its name counts.
  qputenv("LANG", "en_US.UTF-8");
  QTemporaryDir profile;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
  zig::CZigguretApp app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  if (!app.InitInstance()) return 1;
  return RUN_ALL_TESTS();
}
