#pragma once

namespace zig {

// The status line's text for a status code, UTF-8, with the trailing blanks
// that are drawn like its other characters; "" for a code that shows nothing.
const char* StatusLineText(int status);

}  // namespace zig
