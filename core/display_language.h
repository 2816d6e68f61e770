// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace zig {

// The two languages the program speaks. Japanese is the source language of
// every text; English is a catalogue over it.
enum class DisplayLanguage { Japanese, English };

// The language a player chose in the menu; Automatic follows the locale.
enum class LanguageChoice { Automatic, Japanese, English };

// Reads one environment variable; returns an empty view when it is unset.
using EnvironmentReader = std::string_view (*)(const char* name);

// Decides the language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG the way
// gettext picks a catalogue: the first set of LC_ALL, LC_MESSAGES and LANG
// names the locale; under C or POSIX (or none) LANGUAGE is ignored and the
// texts stay Japanese; otherwise the first entry of LANGUAGE that is
// Japanese or English decides, and failing that the locale's own language.
// Whether the locale is installed does not matter: only the names count.
DisplayLanguage LanguageFromEnvironment(EnvironmentReader read);

// The same, reading the process's environment.
DisplayLanguage LanguageFromProcessEnvironment();

// The choice applied over the environment's language.
DisplayLanguage ResolveLanguage(LanguageChoice choice, DisplayLanguage fromEnvironment);

// The language the program shows, decided once at start; Japanese until set.
DisplayLanguage ShownLanguage();
void SetShownLanguage(DisplayLanguage language);

}  // namespace zig
