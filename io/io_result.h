// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace zig {

// Outcome of a file operation. message is one English line naming the reason
// ("cannot open: No such file or directory", "ends early at byte 1234",
// "boardSize out of range: 13"); empty when ok. error is the system's error
// number behind a failure (ENOSPC, EACCES...), for a reason told in the
// user's language; 0 when the failure has none, as for a bad record.
struct IoResult {
  bool ok = true;
  std::string message;
  int error = 0;
};

inline IoResult Failure(std::string message, int error = 0) {
  return IoResult{false, std::move(message), error};
}

// A failure of the step `what` for the system's reason `error`: the message
// is the step followed by the system's English text ("cannot write: No space
// left on device").
IoResult SystemFailure(std::string_view what, int error);

}  // namespace zig
