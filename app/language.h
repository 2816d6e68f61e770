// SPDX-License-Identifier: MIT
#pragma once

#include "core/display_language.h"

class QCoreApplication;
class QMenuBar;
class QWidget;

namespace zig {

// The player's choice as the profile keeps it; Automatic until first chosen.
LanguageChoice ReadLanguageChoice();
void WriteLanguageChoice(LanguageChoice choice);

// Decides the language from the choice and the locale, makes it the shown
// one and installs its catalogues: the program's English catalogue, or Qt's
// own Japanese one for the standard dialogs. Called once, before any window.
void ApplyShownLanguage(QCoreApplication& app);

// Appends the language menu (表示言語: 自動 / 日本語 / English) to the end of
// the menu that holds the composer's tools. A new choice is remembered and
// takes effect at the next start, as a message says.
void AddLanguageMenu(QMenuBar& bar, QWidget* owner);

}  // namespace zig
