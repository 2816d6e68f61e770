#include <gtest/gtest.h>

#include <QGuiApplication>

// Fonts need a running application; it must also end before the process
// does, so that what the font libraries hold is released.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
