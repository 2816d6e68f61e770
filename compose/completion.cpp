// SPDX-License-Identifier: MIT
#include "compose/completion.h"

namespace zig::compose {

// Gives each cutoff its fixed word; a value outside the enumeration falls past the switch and
// yields an empty view.
std::string_view CutoffName(Cutoff cutoff) {
  switch (cutoff) {
    case Cutoff::kTime:
      return "time";
    case Cutoff::kStopped:
      return "stopped";
    case Cutoff::kEngineMissing:
      return "engine-missing";
    case Cutoff::kMemory:
      return "memory";
  }
  return {};
}

}  // namespace zig::compose
