// SPDX-License-Identifier: MIT
#include "io/language_setting.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zig {
namespace {

// Works out the display language from the environment and the profile file alone. The environment
// gives the path, the file is read whole under a size limit, its text is scanned line by line, and
// the word found becomes a choice. ResolveLanguage then weighs that choice against the locale's
// language. A profile that is absent, unreadable or too large gives Automatic instead of an error,
// so callers have no failure to handle.
struct ChoiceWord {
  LanguageChoice choice;
  std::string_view word;
};

// Automatic must stay first, since LanguageChoiceWord falls back to entry 0 for a choice the table
// does not hold.
constexpr ChoiceWord kWords[] = {
    {LanguageChoice::Automatic, "auto"},
    {LanguageChoice::Japanese, "ja"},
    {LanguageChoice::English, "en"},
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // The carriage return is cut here so that a line ending in CR LF reads like one ending in LF.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view ReadProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

bool ReadSmallFile(const std::string& path, std::string& text) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return false;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    // Tested before appending, so text never grows past the limit; a file of exactly that size
    // still passes.
    if (text.size() + got > kMaxProfileFileBytes) return false;
    text.append(buffer, got);
  }
  // fread returns 0 both at the end of the file and on an error, and only ferror tells them apart.
  return std::ferror(file.get()) == 0;
}

}  // namespace

std::string_view LanguageChoiceWord(LanguageChoice choice) {
  for (const ChoiceWord& entry : kWords) {
    if (entry.choice == choice) return entry.word;
  }
  return kWords[0].word;
}

LanguageChoice LanguageChoiceFromWord(std::string_view word) {
  for (const ChoiceWord& entry : kWords) {
    if (entry.word == word) return entry.choice;
  }
  return LanguageChoice::Automatic;
}

LanguageChoice LanguageChoiceInProfile(std::string_view text) {
  // The profile is an INI file: [section] lines and key=value lines. The
  // last value of the key in the section counts, as for the window.
  LanguageChoice choice = LanguageChoice::Automatic;
  bool inSection = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // Without the npos case, end + 1 would wrap to 0 on a last line with no line feed and the loop
    // would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      inSection = Trimmed(line.substr(1, line.size() - 2)) == kLanguageSection;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    if (Trimmed(line.substr(0, equals)) != kLanguageKey) continue;
    std::string_view value = Trimmed(line.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // An unknown word counts too: Language=ja followed by Language=xx gives Automatic, not
    // Japanese.
    choice = LanguageChoiceFromWord(value);
  }
  return choice;
}

std::string ProfileFilePath(EnvironmentReader read) {
  std::string folder(read("XDG_CONFIG_HOME"));
  if (folder.empty() || folder.front() != '/') {
    const std::string_view home = read("HOME");
    if (home.empty()) return {};
    folder = std::string(home) + "/.config";
  }
  return folder + "/zigguret/zigguret.conf";
}

LanguageChoice RememberedLanguageChoice(EnvironmentReader read) {
  const std::string path = ProfileFilePath(read);
  std::string text;
  if (path.empty() || !ReadSmallFile(path, text)) return LanguageChoice::Automatic;
  return LanguageChoiceInProfile(text);
}

DisplayLanguage LanguageForProcess() {
  return ResolveLanguage(RememberedLanguageChoice(&ReadProcessEnvironment),
                         LanguageFromProcessEnvironment());
}

}  // namespace zig
