// SPDX-License-Identifier: MIT
#pragma once

namespace zig {

// The program's name: the title of the main window, of every message the
// program shows, and the start of the about text.
inline constexpr const char* kAppTitle = "簡易ジグレットパズル";

}  // namespace zig
