#pragma once

#include <string>

namespace zig {

// Outcome of a file operation. message is one English line naming the reason
// ("cannot open: No such file or directory", "ends early at byte 1234",
// "boardSize out of range: 13"); empty when ok.
struct IoResult {
  bool ok = true;
  std::string message;
};

inline IoResult Failure(std::string message) {
  return IoResult{false, std::move(message)};
}

}  // namespace zig
