// SPDX-License-Identifier: MIT
#include "core/display_language.h"

#include <cstdlib>
#include <initializer_list>

namespace zig {
namespace {

// "ja", "ja_JP.UTF-8", "ja@x" and "ja_JP" are Japanese; "jam" is not.
bool NamesLanguage(std::string_view locale, std::string_view language) {
  // Only the character right after the prefix is looked at, so "jam" fails on its 'm' while
  // "ja.UTF-8" passes on its dot.
  if (!locale.starts_with(language)) return false;
  // An exact match must return here, since otherwise the next line would index one past the end of
  // the view.
  if (locale.size() == language.size()) return true;
  const char next = locale[language.size()];
  return next == '_' || next == '.' || next == '@' || next == '-';
}

bool IsPlainLocale(std::string_view locale) {
  // The last test also takes "C.UTF-8" and the like as plain.
  return locale.empty() || locale == "C" || locale == "POSIX" || NamesLanguage(locale, "C");
}

// A variable that is set but empty counts as unset, so an empty LC_ALL falls through to
// LC_MESSAGES.
std::string_view FirstSet(EnvironmentReader read, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const std::string_view value = read(name);
    if (!value.empty()) return value;
  }
  return {};
}

DisplayLanguage theShownLanguage = DisplayLanguage::Japanese;

std::string_view ReadProcessEnvironment(const char* name) {
  // getenv returns null for an unset name, and a string_view must not be built from null.
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

DisplayLanguage LanguageFromEnvironment(EnvironmentReader read) {
  const std::string_view locale = FirstSet(read, {"LC_ALL", "LC_MESSAGES", "LANG"});
  if (IsPlainLocale(locale)) return DisplayLanguage::Japanese;
  std::string_view list = read("LANGUAGE");
  while (!list.empty()) {
    // With LANGUAGE "fr:en:ja" under de_DE.UTF-8, "fr" matches neither language and is cut off,
    // then "en" decides for English before "ja" is reached.
    const size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    if (NamesLanguage(entry, "ja")) return DisplayLanguage::Japanese;
    if (NamesLanguage(entry, "en")) return DisplayLanguage::English;
    // Without this break npos + 1 would wrap to 0, nothing would be removed and the loop would
    // never end.
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return NamesLanguage(locale, "ja") ? DisplayLanguage::Japanese : DisplayLanguage::English;
}

DisplayLanguage LanguageFromProcessEnvironment() {
  return LanguageFromEnvironment(&ReadProcessEnvironment);
}

DisplayLanguage ResolveLanguage(LanguageChoice choice, DisplayLanguage fromEnvironment) {
  switch (choice) {
    case LanguageChoice::Japanese:
      return DisplayLanguage::Japanese;
    case LanguageChoice::English:
      return DisplayLanguage::English;
    case LanguageChoice::Automatic:
      break;
  }
  return fromEnvironment;
}

DisplayLanguage ShownLanguage() {
  return theShownLanguage;
}

void SetShownLanguage(DisplayLanguage language) {
  theShownLanguage = language;
}

}  // namespace zig
