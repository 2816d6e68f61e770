/*
 * Loads and saves the live count choice through one shared flag, so both use the same key.
 */
#include "app/composer_settings.h"

#include "app/settings_flags.h"

namespace zig {
namespace {

constexpr SettingsFlag kLiveCountFlag{"Composer/LiveCount", false};

}  // namespace

bool LoadLiveCountSetting() {
  return ReadSettingsFlag(kLiveCountFlag);
}

void SaveLiveCountSetting(bool on) {
  WriteSettingsFlag(kLiveCountFlag, on);
}

}  // namespace zig
