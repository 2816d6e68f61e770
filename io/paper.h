// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace zig {

// The paper sizes pages are laid out for, portrait.
enum class Paper { kA4, kLetter };

struct PaperSize {
  double widthMm = 0;
  double heightMm = 0;
};

PaperSize SizeOf(Paper paper);

// "a4", "letter": the names the command line takes.
std::string_view PaperName(Paper paper);
std::optional<Paper> PaperFromName(std::string_view name);

}  // namespace zig
