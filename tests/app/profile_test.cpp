// SPDX-License-Identifier: MIT
// A profile that cannot be written or is far too large: the window says so
// once, naming the file, and goes on with its settings in memory.
#include "app/profile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/command_ids.h"
#include "app/settings_flags.h"
#include "app_fixture.h"

namespace zig::test {
namespace {

class ProfileTest : public AppTest {
 protected:
  // The profile kept in `folder` for the test's length.
  void UseProfileIn(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  }
  void TearDown() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kept_);
  }
  static PlayerSession& player() { return view().Player(); }

  // The folder the test program keeps its profile in.
  const QString kept_ =
      QFileInfo(ProfilePath()).dir().absolutePath().section(QLatin1Char('/'), 0, -2);
};

TEST_F(ProfileTest, AProfileThatCannotBeWrittenOrIsTooLargeIsSaidOnceAndTheWindowGoesOn) {
  const struct {
    const char* name;
    std::function<void(const QString& file)> make;
    const char* says;
  } cases[] = {
      {"a folder where the file should be", [](const QString& file) { QDir().mkpath(file); },
       "設定を保存できません"},
      {"a file of 2 MB",
       [](const QString& file) {
         QDir().mkpath(QFileInfo(file).path());
         QFile big(file);
         ASSERT_TRUE(big.open(QIODevice::WriteOnly));
         const QByteArray line =
             QByteArray("[Player]\nShowMistakes=true\n") + QByteArray(1000, '#') + '\n';
         for (qint64 written = 0; written < 2 * kMaxProfileBytes; written += line.size())
           big.write(line);
       },
       "大きすぎるため読み込みません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    UseProfileIn(dir.path());
    const QString file = ProfilePath();
    ASSERT_TRUE(file.startsWith(dir.path()));
    c.make(file);
    const qint64 sizeBefore = QFileInfo(file).size();
    DialogRecorder dialogs;
    EXPECT_FALSE(ReadSettingsFlag(kShowMistakesFlag)) << "the default";
    for (int i = 0; i < 3; ++i) frame().OnCommand(ID_VIEW_MISTAKES);
    EXPECT_TRUE(player().ShowMistakes()) << "the setting holds in memory";
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"message"});
    EXPECT_TRUE(dialogs.seen[0].text.contains(QString::fromUtf8(c.says)))
        << dialogs.seen[0].text.toStdString();
    EXPECT_TRUE(dialogs.seen[0].text.contains(QDir::toNativeSeparators(file)));
    EXPECT_EQ(QFileInfo(file).size(), sizeBefore) << "the file stays as it was";
    frame().OnCommand(ID_VIEW_MISTAKES);  // off again
    EXPECT_EQ(dialogs.seen.size(), 1u);
  }
}

}  // namespace
}  // namespace zig::test
