// SPDX-License-Identifier: MIT
// 表示言語 / Language switches the window at once, and back: the specified
// window returns pixel for pixel, its menus label for label.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <functional>

#include "app/command_ids.h"
#include "app/language.h"
#include "app/menu_resources.h"
#include "app/profile.h"
#include "app_fixture.h"
#include "core/display_language.h"
#include "io/language_setting.h"
#include "ui/render_board.h"

namespace zig::test {
namespace {

// Switches the display language through the window's own menu and checks that menus, title, status
// line and board follow at once and return unchanged. Choose triggers a checkable menu item found
// by its label; MenuTexts and Shown capture the window before and after, and Expected draws the
// same puzzle afresh in the current language. The choice is stored in the profile and would
// outlive a test, so TearDown sets it back to automatic, which the tests expect to mean Japanese.
class LanguageSwitchTest : public AppTest {
 protected:
  void TearDown() override {
    // Later tests start in the language the locale gives.
    ChooseLanguage(LanguageChoice::Automatic);
    Settle();
  }

  // Every text of the menu bar, the shortcut column included, in order.
  static QStringList MenuTexts() {
    QStringList texts;
    std::function<void(QMenu&)> walk = [&](QMenu& menu) {
      for (QAction* item : menu.actions()) {
        // Separators are listed as a dash, so one that is lost or moved after a switch shows up as
        // a difference too.
        texts << (item->isSeparator() ? QStringLiteral("-") : ShownMenuText(*item));
        if (item->menu() != nullptr) walk(*item->menu());
      }
    };
    for (QAction* top : frame().menuBar()->actions()) {
      texts << top->text();
      if (top->menu() != nullptr) walk(*top->menu());
    }
    return texts;
  }

  static QAction* LanguageItem(const QString& prefix) {
    for (QAction* action : frame().menuBar()->findChildren<QAction*>()) {
      // text() returns a copy, so removing the ampersands leaves the action untouched; "&English"
      // then matches the prefix "English".
      if (action->isCheckable() && action->text().remove(QLatin1Char('&')).startsWith(prefix))
        return action;
    }
    return nullptr;
  }

  static void Choose(const QString& prefix) {
    QAction* item = LanguageItem(prefix);
    // A fatal check leaves only this helper, not the calling test, but it does keep the null item
    // from being triggered.
    ASSERT_NE(item, nullptr) << prefix.toStdString();
    item->trigger();
    Settle();
  }

  static QImage Shown() {
    // The tests change thePuzzle directly, so the view is painted first to have the picture show
    // the present state.
    view().repaint();
    return ViewPicture();
  }

  static QImage Expected() {
    const QImage shown = ViewPicture();
    return RenderBoardImage(thePuzzle)
        .convertToFormat(QImage::Format_RGB32)
        .copy(0, 0, shown.width(), shown.height());
  }
};

TEST_F(LanguageSwitchTest, EnglishAtOnceAndAutomaticBringsBackTheSpecifiedWindow) {
  ASSERT_EQ(ShownLanguage(), DisplayLanguage::Japanese);
  PutRulesExampleIn(MODE_ANSWER_START);
  // Gives the status line a sentence, so the pictures compared cover translated text and not only
  // the board.
  thePuzzle.status = STATUS_NO_SOLUTION;
  const QImage japanese = Shown();
  const QStringList japaneseMenus = MenuTexts();
  const QString japaneseTitle = frame().windowTitle();

  Choose(QStringLiteral("English"));
  EXPECT_EQ(ShownLanguage(), DisplayLanguage::English);
  EXPECT_EQ(ReadLanguageChoice(), LanguageChoice::English) << "remembered";
  // Where the command line reads it too.
  QFile profile(ProfilePath());
  ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
  EXPECT_EQ(LanguageChoiceInProfile(profile.readAll().toStdString()), LanguageChoice::English);
  EXPECT_EQ(frame().windowTitle(), QStringLiteral("Zigguret Puzzle"));
  for (const QString& text : MenuTexts()) {
    if (!text.startsWith(QStringLiteral("日本語"))) {
      EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    }
  }
  const QImage english = Shown();
  // Without this, a switch that left the picture in Japanese could be missed if the expected image
  // stayed Japanese as well.
  EXPECT_NE(english, japanese);
  EXPECT_EQ(english, Expected()) << "the English sheet and status line";
  EXPECT_TRUE(LanguageItem(QStringLiteral("English"))->isChecked());

  Choose(QStringLiteral("Automatic"));
  EXPECT_EQ(ShownLanguage(), DisplayLanguage::Japanese);
  EXPECT_EQ(Shown(), japanese);
  EXPECT_EQ(MenuTexts(), japaneseMenus);
  EXPECT_EQ(frame().windowTitle(), japaneseTitle);
}

TEST_F(LanguageSwitchTest, TheHintOnTheStatusLineFollows) {
  PutRulesExampleIn(MODE_ANSWER_START);
  view().OnCmdMsg(ID_COMPOSE_HINT);
  Settle();
  const QString japanese = view().StatusNote();
  ASSERT_TRUE(HasJapanese(japanese)) << japanese.toStdString();
  Choose(QStringLiteral("English"));
  const QString english = view().StatusNote();
  EXPECT_FALSE(english.isEmpty());
  EXPECT_FALSE(HasJapanese(english)) << english.toStdString();
  Choose(QStringLiteral("Automatic"));
  // The same hint must come back word for word, which shows that switching neither drops it nor
  // moves on to another step.
  EXPECT_EQ(view().StatusNote(), japanese);
}

TEST_F(LanguageSwitchTest, AChoiceThatKeepsTheLanguageChangesNothingShown) {
  PutRulesExampleIn(MODE_CREATE);
  const QImage before = Shown();
  // Made after Shown, which itself repaints; for the same reason the count is checked before Shown
  // is called again.
  PaintCounter paints(view());
  Choose(QStringLiteral("日本語"));
  // The choice is stored even though the shown language stays the same, since a fixed Japanese
  // differs from automatic.
  EXPECT_EQ(ReadLanguageChoice(), LanguageChoice::Japanese);
  EXPECT_EQ(paints.count, 0);
  EXPECT_EQ(Shown(), before);
}

}  // namespace
}  // namespace zig::test
