// SPDX-License-Identifier: MIT
#include "core/status_messages.h"

#include "core/puzzle_state.h"

namespace zig {

// Turns a puzzle status code into the fixed text of the status line. The overload that also takes
// a language hands Japanese over to this one and keeps its own table for English. Both return
// string literals, so the caller never frees them, and a code without a case gives "" rather than
// null.
const char* StatusLineText(int status) {
  switch (status) {
    case STATUS_NONE:
      // These are 21 full-width blanks, not "", so this status still has characters to draw. The
      // English table has no case for it and gives "".
      return "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
             "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000";
    case STATUS_NO_SOLUTION:
      return "この問題は成立していません  \u3000\u3000\u3000\u3000\u3000\u3000 ";
    case STATUS_CANNOT_SOLVE:
      return "このプログラムでは解けません\u3000\u3000\u3000\u3000\u3000\u3000";
    case STATUS_READ_ERROR:
      return "問題が正常に読み込めません  \u3000\u3000\u3000\u3000\u3000\u3000 ";
    case STATUS_SOLVING:
      return "自動解析中！\u3000しばらくお待ちください";
    case STATUS_OTHER_SOLUTION:
      return "この問題には別解があります．○＝\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
             "\u3000\u3000\u3000";
    default:
      return "";
  }
}

const char* StatusLineText(int status, DisplayLanguage language) {
  if (language == DisplayLanguage::Japanese) return StatusLineText(status);
  switch (status) {
    case STATUS_NO_SOLUTION:
      return "This puzzle has no solution";
    case STATUS_CANNOT_SOLVE:
      return "This program cannot solve it";
    case STATUS_READ_ERROR:
      return "The puzzle could not be read";
    case STATUS_SOLVING:
      return "Solving... please wait";
    case STATUS_OTHER_SOLUTION:
      return "Another solution exists: \u25cb =";
    default:
      return "";
  }
}

}  // namespace zig
