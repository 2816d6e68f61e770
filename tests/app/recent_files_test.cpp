// SPDX-License-Identifier: MIT
// Windows of the program, run as built, that open files and end together:
// every window's file stays in the recent-file list, also when the program
// is ended by a signal (a logout) instead of its exit command.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

#include "core/puzzle_state.h"
#include "io/data_file.h"

namespace {

// A hang guard only: a window starts in well under a second, but its first
// write of the profile flushes to disk, which on a disk busy with other
// writes can take tens of seconds.
constexpr int kStartMilliseconds = 240000;

struct Profile {
  QString file;
  QStringList Entries() const {
    QSettings settings(file, QSettings::IniFormat);
    QStringList entries;
    for (int i = 1; i <= 4; ++i) {
      const QString path =
          settings.value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
      if (!path.isEmpty()) entries << path;
    }
    return entries;
  }
};

std::unique_ptr<QProcess> StartWindow(const QTemporaryDir& dir, const QString& puzzle) {
  auto process = std::make_unique<QProcess>();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
  process->setProcessEnvironment(environment);
  process->setStandardErrorFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->start(QStringLiteral(ZIGGURET_PATH), {puzzle});
  EXPECT_TRUE(process->waitForStarted());
  return process;
}

// Waits until the profile lists `path`, which a window writes as soon as it
// has opened the file.
bool WaitForEntry(const Profile& profile, const QString& path) {
  for (int waited = 0; waited < kStartMilliseconds; waited += 10) {
    if (profile.Entries().contains(path)) return true;
    QThread::msleep(10);
  }
  return false;
}

QString WritePuzzle(const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  zig::PuzzleState puzzle;
  puzzle.boardSize = 4;
  puzzle.paintPhase = 2;
  EXPECT_TRUE(zig::SaveDataFile(puzzle, QFile::encodeName(path).toStdString()).ok);
  return path;
}

TEST(RecentFilesTest, WindowsEndingTogetherKeepEveryFile) {
  const struct {
    const char* name;
    int signal;
  } cases[] = {{"ended as at a logout", SIGTERM}, {"killed outright", SIGKILL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const Profile profile{dir.filePath(QStringLiteral("config/zigguret/zigguret.conf"))};
    std::vector<std::unique_ptr<QProcess>> windows;
    QStringList files;
    for (const char* name : {"one.zgt", "two.zgt", "three.zgt"}) {
      files << WritePuzzle(dir, QString::fromUtf8(name));
      windows.push_back(StartWindow(dir, files.back()));
    }
    for (const QString& file : files)
      EXPECT_TRUE(WaitForEntry(profile, file)) << file.toStdString();
    for (auto& window : windows) ::kill(static_cast<pid_t>(window->processId()), c.signal);
    for (auto& window : windows) {
      EXPECT_TRUE(window->waitForFinished(kStartMilliseconds));
      if (c.signal == SIGTERM) {
        EXPECT_EQ(window->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(window->exitCode(), 0);
      }
    }
    const QStringList kept = profile.Entries();
    for (const QString& file : files) EXPECT_TRUE(kept.contains(file)) << file.toStdString();
    EXPECT_EQ(kept.size(), 3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
