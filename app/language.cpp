// SPDX-License-Identifier: MIT
#include "app/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

#include "app/profile.h"

namespace zig {
namespace {

constexpr const char* kLanguageKey = "View/Language";

struct ChoiceEntry {
  LanguageChoice choice;
  const char* word;   // as the profile holds it
  const char* label;  // as the menu shows it
};

constexpr ChoiceEntry kChoices[] = {
    {LanguageChoice::Automatic, "auto", QT_TRANSLATE_NOOP("Language", "自動(&A)")},
    {LanguageChoice::Japanese, "ja", QT_TRANSLATE_NOOP("Language", "日本語(&J)")},
    {LanguageChoice::English, "en", QT_TRANSLATE_NOOP("Language", "English(&E)")},
};

// The window title comes from the plain core; its translation lives here.
[[maybe_unused]] constexpr const char* kTitleText =
    QT_TRANSLATE_NOOP("Title", "簡易ジグレットパズル");

bool LoadTranslator(QCoreApplication& app, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (translator->load(name, folder)) {
    QCoreApplication::installTranslator(translator);
    return true;
  }
  delete translator;
  return false;
}

}  // namespace

LanguageChoice ReadLanguageChoice() {
  QString word;
  ReadProfile([&](QSettings& settings) {
    word = settings.value(QString::fromLatin1(kLanguageKey)).toString();
  });
  for (const ChoiceEntry& entry : kChoices) {
    if (word == QLatin1String(entry.word)) return entry.choice;
  }
  return LanguageChoice::Automatic;
}

void WriteLanguageChoice(LanguageChoice choice) {
  for (const ChoiceEntry& entry : kChoices) {
    if (entry.choice != choice) continue;
    WriteProfile([&](QSettings& settings) {
      settings.setValue(QString::fromLatin1(kLanguageKey), QString::fromLatin1(entry.word));
    });
  }
}

void ApplyShownLanguage(QCoreApplication& app) {
  const DisplayLanguage language =
      ResolveLanguage(ReadLanguageChoice(), LanguageFromProcessEnvironment());
  SetShownLanguage(language);
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == DisplayLanguage::Japanese) {
    // The standard dialogs (file, print) speak Japanese where Qt's own
    // translations are installed; the program's texts are Japanese as written.
    LoadTranslator(app, QStringLiteral("qtbase_ja"), qtFolder);
    return;
  }
  // The catalogue is compiled in; one beside the program or installed wins,
  // so that a corrected catalogue needs no rebuild.
  const QString name = QStringLiteral("zigguret_en");
  if (LoadTranslator(app, name, QCoreApplication::applicationDirPath())) return;
  if (LoadTranslator(app, name,
                     QCoreApplication::applicationDirPath() +
                         QStringLiteral("/../share/zigguret/translations"))) {
    return;
  }
  LoadTranslator(app, name, QStringLiteral(":/i18n"));
}

void AddLanguageMenu(QMenuBar& bar, QWidget* owner) {
  const QList<QAction*> tops = bar.actions();
  // The composer's tools are the third menu of the bar.
  if (tops.size() < 3 || tops[2]->menu() == nullptr) return;
  QMenu* tools = tops[2]->menu();
  tools->addSeparator();
  QMenu* menu = tools->addMenu(QCoreApplication::translate("Language", "表示言語(&D)"));
  auto* group = new QActionGroup(menu);
  const LanguageChoice current = ReadLanguageChoice();
  for (const ChoiceEntry& entry : kChoices) {
    QAction* action = menu->addAction(QCoreApplication::translate("Language", entry.label));
    action->setCheckable(true);
    action->setChecked(entry.choice == current);
    group->addAction(action);
    const LanguageChoice choice = entry.choice;
    QObject::connect(action, &QAction::triggered, owner, [choice, owner] {
      if (choice == ReadLanguageChoice()) return;
      WriteLanguageChoice(choice);
      QMessageBox::information(
          owner, QCoreApplication::translate("Language", "表示言語"),
          QCoreApplication::translate("Language", "表示言語は次に起動したときに切り替わります。"));
    });
  }
}

}  // namespace zig
