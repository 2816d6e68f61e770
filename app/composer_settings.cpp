// SPDX-License-Identifier: MIT
#include "app/composer_settings.h"

#include "app/settings_flags.h"

namespace zig {

// Keeps the live count's on or off state as one named settings flag.
bool LoadLiveCountSetting() {
  return ReadSettingsFlag(kLiveCountFlag);
}

void SaveLiveCountSetting(bool on) {
  WriteSettingsFlag(kLiveCountFlag, on);
}

}  // namespace zig
