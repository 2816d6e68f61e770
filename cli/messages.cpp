// SPDX-License-Identifier: MIT
#include "cli/messages.h"

#include <iostream>

#include "cli/command.h"

namespace zig::cli {

// Writes error lines to stderr and hands back the exit code, so a caller can report and return in
// one statement, and words the file argument "-" for messages.
int UsageError(const std::string& reason) {
  std::cerr << "zigguret-cli: " << reason << " (see zigguret-cli --help)\n";
  return kExitUsage;
}

int FileError(const std::string& file, const std::string& reason, int code) {
  std::cerr << "zigguret-cli: " << file << ": " << reason << "\n";
  return code;
}

std::string InputName(const std::string& file) {
  return file == "-" ? "standard input" : file;
}

std::string OutputName(const std::string& file) {
  return file == "-" ? "standard output" : file;
}

}  // namespace zig::cli
