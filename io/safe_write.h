#pragma once

#include <string>
#include <string_view>

#include "io/io_result.h"

namespace zig {

// Writes bytes to a temporary file in the folder of path, flushes it to the
// disk and renames it over path. On failure path is left as it was and the
// message names the system's reason. An existing device or pipe at path
// (/dev/null, a FIFO) is written to directly instead.
IoResult WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zig
