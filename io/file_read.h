// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

#include "io/io_result.h"

namespace zig {

// Reads the first `limit` bytes of the regular file at path, or all of it
// when it is shorter, into bytes. Anything else (a folder, a pipe, a device)
// fails at once: a pipe or device may never deliver its bytes, and the
// program must not wait for them.
IoResult ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes);

}  // namespace zig
