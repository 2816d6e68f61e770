// SPDX-License-Identifier: MIT
// Which language the environment asks for, as gettext would read it.
#include "core/display_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zig {
namespace {

// Table tests for picking Japanese or English from locale variables. Each case copies its
// variables into this shared map, and ReadTheEnvironment serves them to LanguageFromEnvironment as
// its lookup callback, so a case can set variables without changing those of the process. The last
// test takes the next step, where ResolveLanguage weighs the player's choice against the language
// found that way.
std::map<std::string, std::string> theEnvironment;

// An unset name gives an empty view, so the caller cannot tell it from a variable set to nothing.
// The view points into theEnvironment and is good only until the next case replaces the map.
std::string_view ReadTheEnvironment(const char* name) {
  const auto found = theEnvironment.find(name);
  return found == theEnvironment.end() ? std::string_view() : std::string_view(found->second);
}

struct EnvironmentCase {
  std::map<std::string, std::string> variables;
  DisplayLanguage expected;
};

TEST(DisplayLanguageTest, FollowsTheLocaleVariablesInGettextOrder) {
  constexpr auto ja = DisplayLanguage::Japanese;
  constexpr auto en = DisplayLanguage::English;
  const EnvironmentCase cases[] = {
      {{}, ja},
      {{{"LANG", "C"}}, ja},
      {{{"LANG", "C.UTF-8"}}, ja},
      {{{"LANG", "POSIX"}}, ja},
      {{{"LANG", "ja_JP.UTF-8"}}, ja},
      {{{"LANG", "ja_JP.eucJP"}}, ja},
      {{{"LANG", "en_US.UTF-8"}}, en},
      {{{"LANG", "de_DE.UTF-8"}}, en},
      {{{"LANG", "jam_JM"}}, en},
      // LC_ALL outranks LC_MESSAGES, which outranks LANG.
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, ja},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, en},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "en_US.UTF-8"}}, ja},
      // LANGUAGE counts only over a real locale, and its first known entry wins.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja"}}, ja},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr:en_GB:ja"}}, en},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, en},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "fr:de"}}, ja},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, ja},
      {{{"LANG", ""}, {"LANGUAGE", "en"}}, ja},
  };
  for (const EnvironmentCase& c : cases) {
    // Assigning the whole map drops the previous case's variables, so a leftover LC_ALL cannot
    // decide a later row.
    theEnvironment = c.variables;
    std::string trace;
    for (const auto& [name, value] : c.variables) trace += name + "=" + value + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(LanguageFromEnvironment(&ReadTheEnvironment), c.expected);
  }
}

TEST(DisplayLanguageTest, AChoiceOverridesTheEnvironment) {
  using enum DisplayLanguage;
  // Automatic passes the environment's language through. The explicit choices below are paired
  // with the opposite language, so a choice that was ignored would fail.
  EXPECT_EQ(ResolveLanguage(LanguageChoice::Automatic, English), English);
  EXPECT_EQ(ResolveLanguage(LanguageChoice::Automatic, Japanese), Japanese);
  EXPECT_EQ(ResolveLanguage(LanguageChoice::Japanese, English), Japanese);
  EXPECT_EQ(ResolveLanguage(LanguageChoice::English, Japanese), English);
}

}  // namespace
}  // namespace zig
