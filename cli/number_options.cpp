// SPDX-License-Identifier: MIT
#include "cli/number_options.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace zig::cli {
namespace {

// shown is how the range reads in the help and in most messages; a number
// too large for the option names its real upper end.
CLI::Validator WholeNumberIn(std::uint64_t min, std::uint64_t max, const std::string& shown) {
  const std::string full = std::to_string(min) + ".." + std::to_string(max);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        // Digits only: the parser would otherwise take "-1" as 2^64-1.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
          return "\"" + text + "\" is not a whole number " + shown;
        }
        std::uint64_t value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || value > max) return text + " is not " + full;
        if (value < min) return text + " is not " + shown;
        return {};
      },
      shown);
}

}  // namespace

CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max) {
  return WholeNumberIn(min, max, std::to_string(min) + ".." + std::to_string(max));
}

CLI::Validator WholeNumberFrom(int min) {
  return WholeNumberIn(static_cast<std::uint64_t>(min), std::numeric_limits<int>::max(),
                       std::to_string(min) + " or more");
}

CLI::Validator Seconds() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0;
        const char* const end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, value);
        if (text.empty() || result.ec != std::errc() || result.ptr != end ||
            !std::isfinite(value)) {
          return "\"" + text + "\" is not a number 0 or more";
        }
        if (value < 0) return text + " is not 0 or more";
        return {};
      },
      "0 or more");
}

}  // namespace zig::cli
