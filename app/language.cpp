// SPDX-License-Identifier: MIT
#include "app/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTranslator>
#include <iterator>
#include <utility>

#include "app/profile.h"
#include "io/language_setting.h"

namespace zig {
namespace {

// "View/Language", where the command line looks too.
QString LanguageKey() {
  return QString::fromUtf8(kLanguageSection.data(), kLanguageSection.size()) + QLatin1Char('/') +
         QString::fromUtf8(kLanguageKey.data(), kLanguageKey.size());
}

struct ChoiceEntry {
  LanguageChoice choice;
  const char* label;  // as the menu shows it
};

constexpr ChoiceEntry kChoices[] = {
    {LanguageChoice::Automatic, QT_TRANSLATE_NOOP("Language", "自動(&A)")},
    {LanguageChoice::Japanese, QT_TRANSLATE_NOOP("Language", "日本語(&J)")},
    {LanguageChoice::English, QT_TRANSLATE_NOOP("Language", "English(&E)")},
};

// The window title comes from the plain core; its translation lives here.
[[maybe_unused]] constexpr const char* kTitleText =
    QT_TRANSLATE_NOOP("Title", "簡易ジグレットパズル");

// The one catalogue installed for the language shown: the program's English
// one, or Qt's own Japanese one for the standard dialogs.
QTranslator*& InstalledCatalogue() {
  static QTranslator* installed = nullptr;
  return installed;
}

bool LoadTranslator(QCoreApplication& app, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (translator->load(name, folder)) {
    QCoreApplication::installTranslator(translator);
    InstalledCatalogue() = translator;
    return true;
  }
  delete translator;
  return false;
}

// Swaps the catalogues for those of `language`; every widget then hears of
// the change (QEvent::LanguageChange).
void InstallCatalogues(QCoreApplication& app, DisplayLanguage language) {
  if (QTranslator* old = std::exchange(InstalledCatalogue(), nullptr)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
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

constexpr const char* kLanguageMenuName = "zigguret-language-menu";

}  // namespace

LanguageChoice ReadLanguageChoice() {
  QString word;
  ReadProfile([&](QSettings& settings) { word = settings.value(LanguageKey()).toString(); });
  return LanguageChoiceFromWord(word.toStdString());
}

void WriteLanguageChoice(LanguageChoice choice) {
  const std::string_view word = LanguageChoiceWord(choice);
  WriteProfile([&](QSettings& settings) {
    settings.setValue(LanguageKey(), QString::fromUtf8(word.data(), word.size()));
  });
}

void ApplyShownLanguage(QCoreApplication& app) {
  const DisplayLanguage language =
      ResolveLanguage(ReadLanguageChoice(), LanguageFromProcessEnvironment());
  SetShownLanguage(language);
  InstallCatalogues(app, language);
}

bool ChooseLanguage(LanguageChoice choice) {
  WriteLanguageChoice(choice);
  const DisplayLanguage language = ResolveLanguage(choice, LanguageFromProcessEnvironment());
  if (language == ShownLanguage()) return false;
  SetShownLanguage(language);
  InstallCatalogues(*QCoreApplication::instance(), language);
  return true;
}

void AddLanguageMenu(QMenuBar& bar, QWidget* owner) {
  const QList<QAction*> tops = bar.actions();
  // The composer's tools are the third menu of the bar.
  if (tops.size() < 3 || tops[2]->menu() == nullptr) return;
  QMenu* tools = tops[2]->menu();
  tools->addSeparator();
  QMenu* menu = tools->addMenu(QString());
  menu->menuAction()->setObjectName(QString::fromLatin1(kLanguageMenuName));
  auto* group = new QActionGroup(menu);
  const LanguageChoice current = ReadLanguageChoice();
  for (const ChoiceEntry& entry : kChoices) {
    QAction* action = menu->addAction(QString());
    action->setCheckable(true);
    action->setChecked(entry.choice == current);
    group->addAction(action);
    const LanguageChoice choice = entry.choice;
    QObject::connect(action, &QAction::triggered, owner, [choice] {
      if (choice != ReadLanguageChoice()) ChooseLanguage(choice);
    });
  }
  RelabelLanguageMenu(bar);
}

void RelabelLanguageMenu(QMenuBar& bar) {
  QAction* item = bar.findChild<QAction*>(QString::fromLatin1(kLanguageMenuName));
  if (item == nullptr || item->menu() == nullptr) return;
  item->setText(QCoreApplication::translate("Language", "表示言語(&D)"));
  const QList<QAction*> choices = item->menu()->actions();
  for (qsizetype i = 0; i < choices.size() && i < static_cast<qsizetype>(std::size(kChoices));
       ++i) {
    choices[i]->setText(QCoreApplication::translate("Language", kChoices[i].label));
  }
}

}  // namespace zig
