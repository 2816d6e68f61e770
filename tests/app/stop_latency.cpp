// SPDX-License-Identifier: MIT
// Not a test: measures, in the real window on a real display, how long the
// window's thread stays unanswering after 中止 is pressed during 12 by 12
// generations. Used by hand under Xvfb.
//   app_stop_latency [TRIALS [GRADE_INDEX]]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/command_ids.h"
#include "app/generate_dialog.h"
#include "app/main_frame.h"
#include "app/modal_runner.h"
#include "app/worker_threads.h"
#include "app/zigguret_app.h"

int main(int argc, char** argv) {
  QTemporaryDir profile;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
  const int trials = argc > 1 ? std::atoi(argv[1]) : 20;
  const int grade = argc > 2 ? std::atoi(argv[2]) : 0;
  int qtArgc = 1;
  zig::CZigguretApp app(qtArgc, argv);
  app.setQuitOnLastWindowClosed(false);
  if (!app.InitInstance(QStringList{QStringLiteral("zigguret")})) return 1;

  QElapsedTimer clock;
  clock.start();
  // The window's thread notes the time every 2 ms it is free to.
  qint64 lastBeat = 0;
  qint64 clickedAt = 0;
  qint64 longestGap = 0;
  bool watching = false;
  QTimer beat;
  beat.setInterval(2);
  QObject::connect(&beat, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    if (watching) longestGap = std::max(longestGap, now - lastBeat);
    lastBeat = now;
  });
  beat.start();

  std::mt19937 random(12345);
  std::uniform_int_distribution<int> stopAfter(300, 2000);
  std::vector<qint64> freezes;
  std::vector<qint64> ends;
  for (int trial = 0; trial < trials; ++trial) {
    const int seed = trial + 1;
    const int wait = stopAfter(random);
    zig::SetModalRunner([&](QDialog& dialog) {
      if (auto* generate = dynamic_cast<zig::CGenerateDlg*>(&dialog)) {
        generate->SizeEdit().setText(QStringLiteral("12"));
        generate->SeedEdit().setText(QString::number(seed));
        generate->TimeEdit().setText(QStringLiteral("60"));
        generate->GradeBox().setCurrentIndex(grade);
        generate->accept();
        return generate->result();
      }
      if (dialog.windowTitle() == QStringLiteral("問題を作成中")) {
        QTimer::singleShot(wait, &dialog, [&] {
          auto* stop = dialog.findChild<QPushButton*>();
          lastBeat = clock.elapsed();
          clickedAt = lastBeat;
          longestGap = 0;
          watching = true;
          QTest::mouseClick(stop, Qt::LeftButton);
        });
        return dialog.exec();
      }
      return int(QDialog::Accepted);  // the message that follows
    });
    longestGap = 0;
    watching = false;
    clickedAt = -1;
    app.MainFrame()->OnCommand(zig::ID_COMPOSE_GENERATE);
    // Some more beats after the command, so a stall right after shows too;
    // and the time the stopped work took to end on its own.
    QElapsedTimer after;
    after.start();
    qint64 ended = -1;
    while (after.elapsed() < 300 || (ended < 0 && after.elapsed() < 60000)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (ended < 0 && zig::RunningWorkerCount() == 0) ended = clock.elapsed() - clickedAt;
    }
    watching = false;
    if (clickedAt < 0) {
      // The generation was done before the stop came: nothing to measure.
      std::printf("seed %2d finished before the stop after %4d ms\n", seed, wait);
      continue;
    }
    freezes.push_back(longestGap);
    ends.push_back(ended);
    std::printf("seed %2d stop after %4d ms: longest stall %5lld ms, work ended %5lld ms after\n",
                seed, wait, static_cast<long long>(longestGap), static_cast<long long>(ended));
    std::fflush(stdout);
  }
  zig::SetModalRunner({});
  if (freezes.empty()) return 0;
  std::sort(freezes.begin(), freezes.end());
  std::sort(ends.begin(), ends.end());
  std::printf(
      "stall: median %lld ms, worst %lld ms; work ended: median %lld ms, worst %lld ms; "
      "over %zu stops\n",
      static_cast<long long>(freezes[freezes.size() / 2]), static_cast<long long>(freezes.back()),
      static_cast<long long>(ends[ends.size() / 2]), static_cast<long long>(ends.back()),
      freezes.size());
  return 0;
}
