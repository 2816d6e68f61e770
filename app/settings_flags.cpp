// SPDX-License-Identifier: MIT
#include "app/settings_flags.h"

#include <QSettings>

#include "app/profile.h"

namespace zig {

// Reads and writes one on/off setting directly in the profile, keeping no copy here; a read whose
// callback never runs returns the flag's fallback.
bool ReadSettingsFlag(const SettingsFlag& flag) {
  bool value = flag.fallback;
  ReadProfile([&](QSettings& settings) {
    value = settings.value(QString::fromUtf8(flag.key), flag.fallback).toBool();
  });
  return value;
}

void WriteSettingsFlag(const SettingsFlag& flag, bool value) {
  WriteProfile([&](QSettings& settings) { settings.setValue(QString::fromUtf8(flag.key), value); });
}

}  // namespace zig
