// SPDX-License-Identifier: MIT
#include "io/language_setting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zig {
namespace {

// A key counts only inside [View]: Language=en under [General] still gives Automatic, and a later
// [Player] entry changes nothing. Within the section the last of two entries wins, and values
// match by case, so EN falls back to Automatic.
TEST(LanguageSettingTest, TheChoiceIsTheLanguageKeyOfTheViewSection) {
  const std::pair<const char*, LanguageChoice> cases[] = {
      {"", LanguageChoice::Automatic},
      {"[View]\nLanguage=en\n", LanguageChoice::English},
      {"[View]\r\nLanguage=ja\r\n", LanguageChoice::Japanese},
      {"[View]\nLanguage=auto", LanguageChoice::Automatic},
      {"[View]\nLanguage = \"en\"\n", LanguageChoice::English},
      {"[General]\nLanguage=en\n[View]\nZoom=true\n", LanguageChoice::Automatic},
      {"[View]\nLanguage=en\n[Player]\nLanguage=ja\n", LanguageChoice::English},
      {"[View]\nLanguage=en\nLanguage=ja\n", LanguageChoice::Japanese},
      {"[View]\nLanguages=en\nLanguage\n", LanguageChoice::Automatic},
      {"[View]\nLanguage=EN\n", LanguageChoice::Automatic},
      {"\x01\xff[View\nLanguage=en\n", LanguageChoice::Automatic},
  };
  for (const auto& [text, choice] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(LanguageChoiceInProfile(text), choice);
  }
  // Writing a choice as its word and reading it back must give the same choice.
  for (const LanguageChoice choice :
       {LanguageChoice::Automatic, LanguageChoice::Japanese, LanguageChoice::English}) {
    EXPECT_EQ(LanguageChoiceFromWord(LanguageChoiceWord(choice)), choice);
  }
}

// FromTheMap takes only a name, so the map reaches it through this pointer, which must be set
// before any lookup.
std::map<std::string, std::string>* theEnvironment = nullptr;

// The view points into the map's own string, so it holds only while that map lives unchanged; an
// absent name gives an empty view.
std::string_view FromTheMap(const char* name) {
  const auto found = theEnvironment->find(name);
  return found == theEnvironment->end() ? std::string_view() : std::string_view(found->second);
}

TEST(LanguageSettingTest, TheProfileLivesWhereTheWindowKeepsIt) {
  // An absolute XDG_CONFIG_HOME wins over HOME, a relative one is ignored, and with neither set
  // the path is empty.
  const std::pair<std::map<std::string, std::string>, std::string> cases[] = {
      {{{"HOME", "/home/a"}}, "/home/a/.config/zigguret/zigguret.conf"},
      {{{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", "/etc/b"}}, "/etc/b/zigguret/zigguret.conf"},
      {{{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", "relative"}},
       "/home/a/.config/zigguret/zigguret.conf"},
      {{}, ""},
  };
  // Copied by value because theEnvironment needs a non-const map.
  for (auto [environment, path] : cases) {
    SCOPED_TRACE(path);
    theEnvironment = &environment;
    EXPECT_EQ(ProfileFilePath(&FromTheMap), path);
  }
  // The loop's copies are gone by now, so the pointer would dangle.
  theEnvironment = nullptr;
}

}  // namespace
}  // namespace zig
