// SPDX-License-Identifier: MIT
#pragma once

namespace zig {

// Qt ends a start-up that finds no display with a fatal message, a page of
// advice ("Reinstalling the application may fix this problem") and an
// abort. While a StartUpMessages lives (the application object being made),
// Qt's messages are held back; a fatal one ends the program at once with one
// line on stderr and exit status 1. Its end passes the messages it held on
// to the handler that was there before.
class StartUpMessages {
 public:
  StartUpMessages();
  ~StartUpMessages();
  StartUpMessages(const StartUpMessages&) = delete;
  StartUpMessages& operator=(const StartUpMessages&) = delete;
};

// The line a start-up without a display ends with.
inline constexpr const char* kNoDisplayMessage =
    "zigguret: cannot open a display; set DISPLAY or use zigguret-cli";

}  // namespace zig
