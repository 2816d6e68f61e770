// SPDX-License-Identifier: MIT
#pragma once

namespace zig {

// The composer's one remembered choice, kept in the program's settings
// file: whether the live solution count is on (off until chosen). All of
// the composer's access to that file goes through these two.
bool LoadLiveCountSetting();
void SaveLiveCountSetting(bool on);

}  // namespace zig
