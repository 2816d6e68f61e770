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
// own Japanese one for the standard dialogs. Called at start, before any
// window.
void ApplyShownLanguage(QCoreApplication& app);

// Remembers the choice and, when it changes the language shown, switches at
// once: the catalogues are swapped and every window hears of it through
// QEvent::LanguageChange (the frame relabels its menus, the view repaints
// with the other sprite sheet). True when the language shown changed.
bool ChooseLanguage(LanguageChoice choice);

// Appends the language menu (表示言語: 自動 / 日本語 / English) to the end of
// the menu that holds the composer's tools.
void AddLanguageMenu(QMenuBar& bar, QWidget* owner);

// Gives the language menu the labels of the language now shown.
void RelabelLanguageMenu(QMenuBar& bar);

}  // namespace zig
