// SPDX-License-Identifier: MIT
// The English window: every text it shows is English, and every label fits
// the box it is drawn in. Set ZIG_RENDER_DIR to keep a picture of each
// dialog for looking at.
#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "app/book_dialog.h"
#include "app/command_ids.h"
#include "app/generate_dialog.h"
#include "app/help_dialogs.h"
#include "app/key_help_dialog.h"
#include "app/size_dialog.h"
#include "core/display_language.h"
#include "tests/app/app_fixture.h"

namespace zig::test {
namespace {

// Checks that the running application, started in English, shows no Japanese in its menus, dialogs
// and file dialogs, and that label, button and group box texts fit the room they are drawn in.
// Menus are walked recursively from the menu bar. Each dialog is built by a factory, shown and
// settled before ExpectTextsFit measures its widgets with their own fonts. File dialogs are
// reached through frame commands and inspected inside a DialogRecorder answer. Nothing here
// switches the language, so it must already be English when the tests start.
QString WithoutMnemonic(QString text) {
  // An ampersand goes only when a character other than an ampersand follows. "&Open" becomes
  // "Open"; in "A && B" the first stays and the second, before a space, goes, which leaves the "A
  // & B" that is drawn.
  text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
  return text;
}

class EnglishWindowTest : public AppTest {};

TEST_F(EnglishWindowTest, TheLocaleChoseEnglish) {
  EXPECT_EQ(ShownLanguage(), DisplayLanguage::English);
  EXPECT_EQ(frame().windowTitle(), QStringLiteral("Zigguret Puzzle"));
}

TEST_F(EnglishWindowTest, EveryMenuTextIsEnglish) {
  // Held in a std::function because the lambda calls itself for submenus, which a plain auto
  // lambda cannot do by name.
  std::function<void(QMenu&)> walk = [&](QMenu& menu) {
    for (QAction* item : menu.actions()) {
      if (item->isSeparator()) continue;
      const QString text = item->text();
      // The one Japanese word left is the name of the Japanese choice itself.
      if (!text.startsWith(QStringLiteral("日本語"))) {
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
      }
      if (item->menu() != nullptr) walk(*item->menu());
    }
  };
  for (QAction* top : frame().menuBar()->actions()) {
    EXPECT_FALSE(HasJapanese(top->text())) << top->text().toStdString();
    if (top->menu() != nullptr) walk(*top->menu());
  }
}

// The name labels a failure and the kept picture; the factory delays building until the loop
// reaches the case, so the dialogs are not all alive together.
struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>(QWidget*)> make;
};

// Each shown widget's text must fit its own rectangle (one line unless the
// label wraps) and the widget must lie inside the dialog.
void ExpectTextsFit(QDialog& dialog) {
  const QRect inside = dialog.rect();
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    // Widgets count as visible only once the dialog itself is shown, so the caller must show it
    // first or nothing would be measured.
    if (!widget->isVisible()) continue;
    QString text;
    int room = widget->contentsRect().width();
    bool wraps = false;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
      wraps = label->wordWrap();
      room -= 2 * label->margin() + label->indent();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text = WithoutMnemonic(button->text());
      // Its frame takes two pixels on each side; check boxes and radio
      // buttons also give their indicator's width.
      room -= 4;
      // Whatever the size hint holds beyond the text is indicator and spacing: a hint of 90 pixels
      // for a text of 70 takes 20 from the room.
      if (!qobject_cast<QPushButton*>(widget))
        room -= widget->sizeHint().width() - widget->fontMetrics().horizontalAdvance(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      text = WithoutMnemonic(group->title());
    } else {
      continue;
    }
    if (text.isEmpty()) continue;
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(HasJapanese(text));
    // Widgets may sit inside nested containers, so the position is mapped to dialog coordinates,
    // the same ones that inside uses.
    const QRect where(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(inside.contains(where)) << "widget leaves the dialog";
    const QFontMetrics metrics = widget->fontMetrics();
    if (wraps) {
      // The cast holds because wraps is set only in the QLabel branch.
      auto* label = static_cast<QLabel*>(widget);
      // A wrapping label fits when the height its text needs at the present width is no more than
      // the height the layout gave it.
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
    } else if (!text.contains(QLatin1Char('\n'))) {
      EXPECT_LE(metrics.horizontalAdvance(text), room);
    }
  }
}

TEST_F(EnglishWindowTest, EveryDialogIsEnglishAndItsTextsFitTheirBoxes) {
  const DialogCase cases[] = {
      {"about", [](QWidget* p) { return std::make_unique<CAboutDlg>(p); }},
      {"rules", [](QWidget* p) { return std::make_unique<CRuleDlg>(p); }},
      {"create-help", [](QWidget* p) { return std::make_unique<CCreateHelpDlg>(p); }},
      {"answer-help", [](QWidget* p) { return std::make_unique<CAnswerHelpDlg>(p); }},
      {"size", [](QWidget* p) { return std::make_unique<CSizeDlg>(p); }},
      {"generate", [](QWidget* p) { return std::make_unique<CGenerateDlg>(p, 6, 1); }},
      {"book", [](QWidget* p) { return std::make_unique<CBookDlg>(p, 6, 1); }},
      {"keys", [](QWidget* p) { return std::make_unique<CKeyHelpDlg>(p); }},
  };
  const QString renders = qEnvironmentVariable("ZIG_RENDER_DIR");
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The frame is the parent, yet the unique_ptr deletes the dialog at the end of each round; Qt
    // then takes it off the frame's child list, so it is not deleted twice.
    const std::unique_ptr<QDialog> dialog = c.make(&frame());
    dialog->show();
    Settle();
    EXPECT_FALSE(HasJapanese(dialog->windowTitle())) << dialog->windowTitle().toStdString();
    ExpectTextsFit(*dialog);
    for (QTableWidget* table : dialog->findChildren<QTableWidget*>()) {
      for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
          // Table cells are not child widgets, so ExpectTextsFit does not see them. item() gives
          // null for a cell that was never set, so this relies on the tables being filled
          // completely.
          EXPECT_FALSE(HasJapanese(table->item(row, column)->text()))
              << table->item(row, column)->text().toStdString();
        }
      }
    }
    if (!renders.isEmpty()) {
      dialog->grab().save(QDir(renders).filePath(QStringLiteral("en_%1.png").arg(c.name)));
    }
    dialog->close();
  }
}

// The file dialogs name their file types in English, and Qt's own words
// in them (the buttons, the labels) are English too.
TEST_F(EnglishWindowTest, FileDialogsNameTheirTypesInEnglish) {
  const std::pair<int, const char*> cases[] = {
      {ID_FILE_OPEN, "Data Files (*.zgt)"},
      {ID_FILE_SAVE_AS, "Data Files (*.zgt)"},
      {ID_FILE_SAVE_TEXT, "Text Files (*.txt)"},
  };
  const QString renders = qEnvironmentVariable("ZIG_RENDER_DIR");
  for (const auto& [id, filter] : cases) {
    SCOPED_TRACE(filter);
    DialogRecorder dialogs;
    dialogs.SetAnswer([&](QDialog& dialog) {
      // The answer takes the place of running the dialog, so the dialog is shown by hand to have
      // its widgets laid out before they are read.
      dialog.show();
      Settle();
      for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
          EXPECT_FALSE(HasJapanese(label->text())) << label->text().toStdString();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
          EXPECT_FALSE(HasJapanese(button->text())) << button->text().toStdString();
        }
      }
      if (!renders.isEmpty()) {
        dialog.grab().save(QDir(renders).filePath(QStringLiteral("en_file_%1.png").arg(id)));
      }
      // Rejected acts as a cancel, so the save commands end without a file being chosen.
      return int(QDialog::Rejected);
    });
    frame().OnCommand(id);
    Settle();
    // Fatal, because the next line indexes the first recorded dialog.
    ASSERT_EQ(dialogs.seen.size(), 1u);
    EXPECT_EQ(dialogs.seen[0].filter.toStdString(), filter);
  }
}

}  // namespace
}  // namespace zig::test
