// SPDX-License-Identifier: MIT
#pragma once

namespace zig::cli {

// Takes standard output over for the run: std::cout then writes straight to
// descriptor 1 through a buffer that keeps the system's reason for the first
// write that failed, and a closed pipe fails a write (EPIPE) rather than
// ending the program with SIGPIPE. Called once, first thing in main.
void StartStandardOutput();

// The errno of the first failed write to standard output; 0 while none has
// failed.
int StandardOutputError();

}  // namespace zig::cli
