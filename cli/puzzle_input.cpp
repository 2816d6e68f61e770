// SPDX-License-Identifier: MIT
#include "cli/puzzle_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/command.h"
#include "cli/messages.h"
#include "core/paint_work.h"
#include "core/window_services.h"
#include "io/data_file.h"

namespace zig::cli {
namespace {

// Reads standard input up to the status byte, as a load reads a file: every
// logical byte takes at most two bytes on disk, and whatever follows is never
// read, so an endless stream cannot hold the run.
IoResult DecodeStandardInput(PuzzleState& puzzle) {
  std::string disk(2 * kRecordReadSize, '\0');
  const std::size_t got = std::fread(disk.data(), 1, disk.size(), stdin);
  if (std::ferror(stdin))
    return IoResult{false, std::string("cannot read: ") + std::strerror(errno)};
  disk.resize(got);
  return DecodeDataFile(puzzle, disk);
}

}  // namespace

std::unique_ptr<PuzzleState> LoadPuzzle(const std::string& file, int& exitCode) {
  auto puzzle = std::make_unique<PuzzleState>();
  const IoResult result = file == "-" ? DecodeStandardInput(*puzzle) : LoadDataFile(*puzzle, file);
  if (!result.ok) {
    exitCode = FileError(InputName(file), result.message, kExitUsage);
    return nullptr;
  }
  // The paint that follows a load in the program, which leaves the flags as
  // a save finds them.
  NoWindowServices window;
  ApplyPendingPaintWork(*puzzle, window);
  return puzzle;
}

}  // namespace zig::cli
