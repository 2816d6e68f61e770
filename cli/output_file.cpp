// SPDX-License-Identifier: MIT
#include "cli/output_file.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/command.h"
#include "cli/messages.h"
#include "cli/standard_output.h"
#include "io/safe_write.h"

namespace zig::cli {
namespace {

std::string CannotWrite(int error) {
  return std::string("cannot write: ") + std::strerror(error);
}

int CannotWriteStandardOutput() {
  const int error = StandardOutputError();
  // EIO stands in when no error number was recorded, since strerror(0) would describe a success.
  return FileError(OutputName("-"), CannotWrite(error != 0 ? error : EIO), kExitWriteFailed);
}

int WriteStandardOutput(std::string_view bytes) {
  std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Without the flush, buffered bytes could still fail after the test below had passed.
  std::cout.flush();
  return std::cout ? kExitOk : CannotWriteStandardOutput();
}

}  // namespace

int WriteOutput(const std::string& out, std::string_view bytes) {
  if (out == "-") return WriteStandardOutput(bytes);
  const IoResult result = WriteFileAtomically(out, bytes);
  return result.ok ? kExitOk : FileError(out, result.message, kExitWriteFailed);
}

int FinishStandardOutput(int exitCode) {
  std::cout.flush();
  if (std::cout) return exitCode;
  // A failure already reported keeps its code and its one message; a lost
  // output outweighs a time that ran out.
  if (exitCode != kExitOk && exitCode != kExitTimeUp) return exitCode;
  return CannotWriteStandardOutput();
}

}  // namespace zig::cli
