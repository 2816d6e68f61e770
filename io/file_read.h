#pragma once

#include <cstddef>
#include <string>

#include "io/io_result.h"

namespace zig {

// Reads the first `limit` bytes of the file at path, or all of it when it is
// shorter, into bytes.
IoResult ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes);

}  // namespace zig
