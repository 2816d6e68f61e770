// SPDX-License-Identifier: MIT
#pragma once

// Validators for the numbers on zigguret-cli's command line. CLI11's own
// would print ranges such as "0.000000 to 1797693..." and accept "-1" for an
// unsigned option; these accept exactly the numbers the option can take,
// written in decimal, and say in one short line what was wrong:
//   --count: 0 is not 1 or more
//   --seed: "x" is not a whole number 0..18446744073709551615

#include <CLI/CLI.hpp>
#include <cstdint>

namespace zig::cli {

// A whole number min..max in decimal digits, with no sign, blank or other
// character.
CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max);

// A whole number min or more that an int holds.
CLI::Validator WholeNumberFrom(int min);

// A finite decimal number of seconds, 0 or more (no nan or inf).
CLI::Validator Seconds();

}  // namespace zig::cli
