// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/io_result.h"

namespace zig {

// Writes bytes to a new file in the folder of path, flushes it to the disk
// and renames it over path, giving it the owner, group and mode of the file
// it replaces. On failure path is left as it was and the result names the
// system's reason; a save killed half-way leaves nothing behind. Where a
// rename would do what a plain write does not, the file is written where it
// stands instead (not atomic then): a device or pipe (/dev/null, a FIFO), a
// file with several hard links, a file whose owner or group the saver may not
// give away, and a writable file in a folder that takes no new file. A
// symbolic link stays a link: the save goes to the file it names, which is
// created when it does not exist yet.
IoResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// Many files written one after another, each as WriteFileAtomically writes
// it, at a cost per file that does not grow with the files already there:
// a folder's stale temporaries are looked for once, on its first file, and
// the folders' own records of the renames are flushed together when Finish
// runs (or the batch ends), while each file's contents still reach the disk
// before its rename.
class SafeWriteBatch {
 public:
  SafeWriteBatch() = default;
  SafeWriteBatch(const SafeWriteBatch&) = delete;
  SafeWriteBatch& operator=(const SafeWriteBatch&) = delete;
  ~SafeWriteBatch() { Finish(); }

  IoResult Write(const std::string& path, std::string_view bytes);
  // Flushes the folders written to since the last Finish.
  void Finish();

 private:
  std::vector<std::string> swept_;    // folders whose temporaries were cleared
  std::vector<std::string> toFlush_;  // folders with renames not yet flushed
};

}  // namespace zig
