/*
 * Reads and writes single on/off settings through a QSettings made for each call; a key not stored
 * yet reads as flag.fallback.
 */
#include "app/settings_flags.h"

#include <QSettings>

namespace zig {

bool ReadSettingsFlag(const SettingsFlag& flag) {
  QSettings settings;
  return settings.value(QString::fromUtf8(flag.key), flag.fallback).toBool();
}

void WriteSettingsFlag(const SettingsFlag& flag, bool value) {
  QSettings settings;
  settings.setValue(QString::fromUtf8(flag.key), value);
  settings.sync();
}

}  // namespace zig
