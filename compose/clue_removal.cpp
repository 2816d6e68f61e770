// SPDX-License-Identifier: MIT
#include "compose/clue_removal.h"

#include <vector>

namespace zig::compose {

bool RemoveWhileEnough(int count, const RemovalSteps& steps) {
  // The look after which each clue was last kept (-1: never looked at),
  // and whether that look was cut short.
  std::vector<int> judgedAt(static_cast<std::size_t>(count), -1);
  std::vector<bool> cut(static_cast<std::size_t>(count), false);
  int stamp = 0;
  int lastRemoval = 0;
  for (;;) {
    bool looked = false;
    for (int i = 0; i < count; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (!steps.present(i) || (judgedAt[at] > lastRemoval && !cut[at])) continue;
      if (steps.deadlinePassed()) return false;
      looked = true;
      steps.take(i);
      const RemovalLook look = steps.look(judgedAt[at] < 0);
      ++stamp;
      if (look.stopped) {
        steps.put(i);
        return false;
      }
      if (look.removable) {
        lastRemoval = stamp;
        continue;
      }
      steps.put(i);
      judgedAt[at] = stamp;
      cut[at] = look.cutShort;
    }
    if (!looked) return true;
  }
}

}  // namespace zig::compose
