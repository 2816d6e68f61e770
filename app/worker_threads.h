// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace zig {

// The threads that long work runs on. The window's thread never waits for
// one of them: work that was told to stop ends on its own, and its thread is
// joined later, once it has ended (at the next start, or when the program
// ends). Whatever such work touches must therefore be its own, held by value
// or shared ownership, never a reference into the caller's frame.
// False when no thread could be started (the system is out of threads or
// memory); the body then never runs.
bool StartWorker(std::function<void()> body);

// How many workers have not yet ended, those told to stop included.
int RunningWorkerCount();

// Waits for every worker to end: for the end of the program, after each has
// been told to stop.
void JoinAllWorkers();

}  // namespace zig
