// SPDX-License-Identifier: MIT
#pragma once

#include "app/command_ids.h"

namespace zig {

// An on/off setting kept in the profile under `key` ("Group/Name").
struct SettingsFlag {
  const char* key;
  bool fallback;  // the value until the user first changes it
};

// Every setting of the window, each with its menu item (the item's check
// mark shows it), declared here and nowhere else.
enum class Setting { kShowMistakes, kNotesAutoClear, kLiveCount, kBoardZoom, kAnnounceSolved };

struct SettingEntry {
  Setting setting;
  SettingsFlag flag;
  int menuCommand;  // command id of the menu item that switches it
};

inline constexpr SettingEntry kSettingsTable[] = {
    {Setting::kShowMistakes, {"Player/ShowMistakes", false}, ID_VIEW_MISTAKES},
    {Setting::kNotesAutoClear, {"Player/NotesAutoClear", true}, ID_VIEW_NOTES_AUTO_CLEAR},
    {Setting::kLiveCount, {"Composer/LiveCount", false}, ID_VIEW_LIVE_COUNT},
    {Setting::kBoardZoom, {"View/BoardZoom", false}, ID_VIEW_BOARD_ZOOM},
    {Setting::kAnnounceSolved, {"Player/AnnounceSolved", false}, ID_VIEW_ANNOUNCE_SOLVED},
};

constexpr const SettingEntry& EntryOf(Setting setting) {
  for (const SettingEntry& entry : kSettingsTable) {
    if (entry.setting == setting) return entry;
  }
  return kSettingsTable[0];
}

inline constexpr SettingsFlag kShowMistakesFlag = EntryOf(Setting::kShowMistakes).flag;
inline constexpr SettingsFlag kNotesAutoClearFlag = EntryOf(Setting::kNotesAutoClear).flag;
inline constexpr SettingsFlag kLiveCountFlag = EntryOf(Setting::kLiveCount).flag;
inline constexpr SettingsFlag kAnnounceSolvedFlag = EntryOf(Setting::kAnnounceSolved).flag;

// Reads the flag as the profile holds it now.
bool ReadSettingsFlag(const SettingsFlag& flag);

// Writes the flag at once, so that a window closed later cannot take it
// back. Only this key is written: the profile is read afresh and merged key
// by key with what other running windows wrote, under the profile's lock
// (profile.h); a profile that cannot be written is reported once.
void WriteSettingsFlag(const SettingsFlag& flag, bool value);

}  // namespace zig
