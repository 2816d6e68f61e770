#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "io/data_file.h"

namespace zig::cli {

// Writes a command's output file: bytes to path, replacing the previous file
// only when all is written, or to standard output for "-". Reports a failure
// and returns the exit code.
int WriteOutput(const std::string& out, std::string_view bytes);

// The same for outputs that only come as files: write makes the file at the
// path it is given; for "-" that is a scratch file whose bytes then go to
// standard output.
int WriteOutput(const std::string& out,
                const std::function<IoResult(const std::string& path)>& write);

// Flushes standard output at the end of a run. A failed write (a full disk,
// a closed pipe) turns a successful exitCode into kExitWriteFailed.
int FinishStandardOutput(int exitCode);

}  // namespace zig::cli
