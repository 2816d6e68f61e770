// SPDX-License-Identifier: MIT
#include "io/paper.h"

namespace zig {

// Gives each paper its size in millimetres and its name; both lookups test for Letter and treat
// anything else as A4, so a new paper needs its own case.
PaperSize SizeOf(Paper paper) {
  // Letter is 8.5 by 11 inches.
  return paper == Paper::kLetter ? PaperSize{215.9, 279.4} : PaperSize{210, 297};
}

std::string_view PaperName(Paper paper) {
  return paper == Paper::kLetter ? "letter" : "a4";
}

std::optional<Paper> PaperFromName(std::string_view name) {
  if (name == "a4" || name == "A4") return Paper::kA4;
  if (name == "letter" || name == "Letter") return Paper::kLetter;
  return std::nullopt;
}

}  // namespace zig
