#pragma once

#include <string>
#include <string_view>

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

}  // namespace zig
