#pragma once

namespace zig {

// An on/off setting kept in the profile under `key` ("Group/Name").
struct SettingsFlag {
  const char* key;
  bool fallback;  // the value until the user first changes it
};

// The player's settings.
inline constexpr SettingsFlag kShowMistakesFlag{"Player/ShowMistakes", false};
inline constexpr SettingsFlag kNotesAutoClearFlag{"Player/NotesAutoClear", true};

// Reads the flag as the profile holds it now.
bool ReadSettingsFlag(const SettingsFlag& flag);

// Writes the flag at once, so that a window closed later cannot take it
// back. Only this key is written: the profile is read afresh and merged key
// by key with what other running windows wrote, under the profile's lock
// (profile.h); a profile that cannot be written is reported once.
void WriteSettingsFlag(const SettingsFlag& flag, bool value);

}  // namespace zig
