// SPDX-License-Identifier: MIT
#pragma once

namespace zig {

// SIGTERM and SIGHUP (a logout, a closed terminal) end the program as its
// exit command does, so that what it keeps in the profile is stored. Call
// once the application object exists.
void QuitOnTerminationSignals();

}  // namespace zig
