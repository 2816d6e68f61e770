// SPDX-License-Identifier: MIT
#pragma once

#include "core/display_language.h"

namespace zig {

// The status line's text for a status code, UTF-8, with the trailing blanks
// that are drawn like its other characters; "" for a code that shows nothing.
const char* StatusLineText(int status);

// The text in the given language; English has no trailing blanks (the window
// clears the line's full width itself) and "" where nothing shows.
const char* StatusLineText(int status, DisplayLanguage language);

}  // namespace zig
