// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "io/data_file.h"

namespace zig::cli {

// Writes a command's output file: bytes to path, replacing the previous file
// only when all is written, or to standard output for "-". Reports a failure
// and returns the exit code.
int WriteOutput(const std::string& out, std::string_view bytes);

// Flushes standard output at the end of a run. A failed write (a full disk,
// a closed pipe) turns a successful exitCode, or kExitTimeUp, into
// kExitWriteFailed.
int FinishStandardOutput(int exitCode);

}  // namespace zig::cli
