// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace zig {

// Something that may take a command. The frame offers each command to the
// view, the document, itself and the application in that order; the first
// whose table holds the id runs its handler and the search stops there.
class CommandTarget {
 public:
  // True when this object has a handler for the id (and has run it).
  virtual bool OnCmdMsg(int id) = 0;

 protected:
  ~CommandTarget() = default;
};

template <class T>
struct CommandEntry {
  int id;
  void (T::*handler)();
};

template <class T>
bool DispatchCommand(T& target, std::span<const CommandEntry<T>> table, int id) {
  for (const CommandEntry<T>& entry : table) {
    if (entry.id == id) {
      (target.*entry.handler)();
      return true;
    }
  }
  return false;
}

}  // namespace zig
