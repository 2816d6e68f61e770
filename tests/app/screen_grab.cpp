// SPDX-License-Identifier: MIT
// Saves a picture of the whole X screen: used by hand to look at the program
// running under Xvfb, where no screenshot tool is installed.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: screen_grab OUTPUT.png [X Y WIDTH HEIGHT]\n");
    return 2;
  }
  const bool part = argc == 6;
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
      0, part ? std::atoi(argv[2]) : 0, part ? std::atoi(argv[3]) : 0,
      part ? std::atoi(argv[4]) : -1, part ? std::atoi(argv[5]) : -1);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "screen_grab: cannot grab or save %s\n", argv[1]);
    return 1;
  }
  return 0;
}
