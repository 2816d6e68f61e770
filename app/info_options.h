#pragma once

#include <ostream>

namespace zig {

// Answers --help and --version on `out` when either is among the arguments.
// It runs before the application object exists, so that neither needs a
// display. True when one was answered and the program should end.
bool AnswerInfoOption(int argc, const char* const* argv, std::ostream& out);

}  // namespace zig
