#pragma once

#include <string>

namespace zig::compose {

// The path of one of the program's private modules (a file name such as
// "sat.so"). They lie at the same place relative to the executable in the
// build tree and in an installed tree, and are found from the executable
// alone: nothing in the environment can point the program at other code.
std::string PrivateModulePath(const char* fileName);

}  // namespace zig::compose
