// SPDX-License-Identifier: MIT
#include "app/modal_runner.h"

#include <utility>

namespace zig {
namespace {

ModalRunner& CurrentRunner() {
  static ModalRunner runner;
  return runner;
}

}  // namespace

int RunModal(QDialog& dialog) {
  // A copy, so that a runner may replace itself while it runs.
  const ModalRunner runner = CurrentRunner();
  if (runner) return runner(dialog);
  return dialog.exec();
}

ModalRunner SetModalRunner(ModalRunner runner) {
  return std::exchange(CurrentRunner(), std::move(runner));
}

}  // namespace zig
