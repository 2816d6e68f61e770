// SPDX-License-Identifier: MIT
// Two windows of the program that start, change settings and close one
// after the other keep each other's settings, and the profile is never empty.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

// Only a writer that never starts or never ends runs into this; a busy
// machine or a sanitizer build starts each in seconds.
constexpr int kWaitMilliseconds = 60000;

struct Window {
  std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
  QString go;
};

Window Start(const QTemporaryDir& dir, const QString& name, const QString& key, bool value,
             const QString& recent) {
  Window window;
  window.go = dir.filePath(name + QStringLiteral(".go"));
  window.process->start(
      QStringLiteral(SETTINGS_WRITER_PATH),
      {dir.filePath(QStringLiteral("profile")), key,
       value ? QStringLiteral("true") : QStringLiteral("false"), recent, window.go});
  EXPECT_TRUE(window.process->waitForReadyRead(kWaitMilliseconds));
  EXPECT_EQ(window.process->readLine().trimmed(), QByteArray("ready"));
  return window;
}

void Close(Window& window) {
  QFile(window.go).open(QIODevice::WriteOnly);
  EXPECT_TRUE(window.process->waitForFinished(kWaitMilliseconds));
  EXPECT_EQ(window.process->exitCode(), 0);
}

struct Profile {
  QString file;
  qint64 Size() const { return QFileInfo(file).size(); }
  QSettings Read() const { return QSettings(file, QSettings::IniFormat); }
};

TEST(TwoWindowSettingsTest, NeitherWindowLosesTheOthersEntries) {
  QTemporaryDir dir;
  const Profile profile{dir.filePath(QStringLiteral("profile/zigguret/zigguret.conf"))};

  // The first window opens a file and shows mistakes; the second opens
  // another file and turns the notes' auto-clear off. The first closes last.
  Window first = Start(dir, QStringLiteral("first"), QStringLiteral("Player/ShowMistakes"), true,
                       QStringLiteral("/first.zgt"));
  Window second = Start(dir, QStringLiteral("second"), QStringLiteral("Player/NotesAutoClear"),
                        false, QStringLiteral("/second.zgt"));
  EXPECT_GT(profile.Size(), 0) << "flags are written when changed";
  Close(second);
  EXPECT_GT(profile.Size(), 0);
  Close(first);
  ASSERT_GT(profile.Size(), 0);

  QSettings settings = profile.Read();
  EXPECT_EQ(settings.value(QStringLiteral("Player/ShowMistakes")).toBool(), true);
  EXPECT_EQ(settings.value(QStringLiteral("Player/NotesAutoClear")).toBool(), false);
  EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(),
            QStringLiteral("/first.zgt"));
  EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File2")).toString(),
            QStringLiteral("/second.zgt"));

  // A window that changed nothing and closes last leaves all of it.
  Window idle = Start(dir, QStringLiteral("idle"), QStringLiteral("Player/ShowMistakes"), true,
                      QStringLiteral("-"));
  Window other = Start(dir, QStringLiteral("other"), QStringLiteral("Composer/Other"), true,
                       QStringLiteral("/third.zgt"));
  Close(other);
  Close(idle);
  QSettings after = profile.Read();
  EXPECT_EQ(after.value(QStringLiteral("Recent File List/File1")).toString(),
            QStringLiteral("/third.zgt"));
  EXPECT_EQ(after.value(QStringLiteral("Recent File List/File2")).toString(),
            QStringLiteral("/first.zgt"));
  EXPECT_EQ(after.value(QStringLiteral("Player/NotesAutoClear")).toBool(), false);
  EXPECT_EQ(after.value(QStringLiteral("Composer/Other")).toBool(), true);
}

// Three windows that each opened a file and close at the same moment: the
// profile is read, merged and written by one window at a time.
TEST(TwoWindowSettingsTest, WindowsClosingTogetherKeepEveryFile) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    QTemporaryDir dir;
    const Profile profile{dir.filePath(QStringLiteral("profile/zigguret/zigguret.conf"))};
    std::vector<Window> windows;
    for (const char* name : {"a", "b", "c"}) {
      const QString file = QStringLiteral("/%1.zgt").arg(QLatin1String(name));
      windows.push_back(
          Start(dir, QLatin1String(name), QStringLiteral("Composer/") + name, true, file));
    }
    for (Window& window : windows) QFile(window.go).open(QIODevice::WriteOnly);
    for (Window& window : windows) {
      EXPECT_TRUE(window.process->waitForFinished(kWaitMilliseconds));
      EXPECT_EQ(window.process->exitCode(), 0);
    }
    QSettings settings = profile.Read();
    QStringList kept;
    for (int i = 1; i <= 3; ++i) {
      kept << settings.value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
    }
    kept.sort();
    EXPECT_EQ(kept, (QStringList{"/a.zgt", "/b.zgt", "/c.zgt"}));
  }
}

}  // namespace
