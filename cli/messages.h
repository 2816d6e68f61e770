// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace zig::cli {

// "zigguret-cli: REASON (see zigguret-cli --help)" on stderr; returns
// kExitUsage.
int UsageError(const std::string& reason);

// "zigguret-cli: FILE: REASON" on stderr; returns code.
int FileError(const std::string& file, const std::string& reason, int code);

// How messages name a file argument: "-" is standard input or output.
std::string InputName(const std::string& file);
std::string OutputName(const std::string& file);

}  // namespace zig::cli
