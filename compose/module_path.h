// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace zig::compose {

// The path of one of the program's private modules (a file name such as
// "sat.so"). They lie in one folder of the prefix the program is installed
// in, or of the build tree, and are found from the executable alone:
// nothing in the environment can point the program at other code.
std::string PrivateModulePath(const char* fileName);

}  // namespace zig::compose
