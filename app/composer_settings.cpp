#include "app/composer_settings.h"

#include <QSettings>

namespace zig {
namespace {

const QString kLiveCountKey = QStringLiteral("Composer/LiveCount");

}  // namespace

bool LoadLiveCountSetting() {
  QSettings settings;
  return settings.value(kLiveCountKey, false).toBool();
}

void SaveLiveCountSetting(bool on) {
  QSettings settings;
  settings.setValue(kLiveCountKey, on);
}

}  // namespace zig
