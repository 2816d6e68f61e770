// SPDX-License-Identifier: MIT
#pragma once

// The language the window's menu (表示言語) chose, as the window's profile
// keeps it, read without the window's toolkit so that the command line
// speaks the language the window would. The window writes the profile; this
// only reads it.

#include <string>
#include <string_view>

#include "core/display_language.h"

namespace zig {

// The key of the choice in the profile ("View/Language": key Language of
// the section [View] in the file) and the words it is kept as.
inline constexpr std::string_view kLanguageSection = "View";
inline constexpr std::string_view kLanguageKey = "Language";
std::string_view LanguageChoiceWord(LanguageChoice choice);
// Automatic for any word that is none of them.
LanguageChoice LanguageChoiceFromWord(std::string_view word);

// A profile larger than this is none of ours; it is not read.
inline constexpr std::size_t kMaxProfileFileBytes = 1 << 20;

// The choice in the text of a profile: Automatic when the text holds none.
LanguageChoice LanguageChoiceInProfile(std::string_view text);

// Where the window's profile lives: zigguret/zigguret.conf under
// XDG_CONFIG_HOME when that is an absolute path, else under $HOME/.config;
// empty when neither is known.
std::string ProfileFilePath(EnvironmentReader read);

// The choice as the profile at ProfileFilePath holds it; Automatic when the
// file is missing, unreadable, too large or holds no choice.
LanguageChoice RememberedLanguageChoice(EnvironmentReader read);

// The language shown by the rule the window follows: the remembered choice
// over the locale's language.
DisplayLanguage LanguageForProcess();

}  // namespace zig
