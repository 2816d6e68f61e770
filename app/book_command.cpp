// SPDX-License-Identifier: MIT
// 問題集を作る, the book command of the composer's tools.
#include <algorithm>

#include "app/book_dialog.h"
#include "app/composer_tools.h"
#include "app/generate_dialog.h"
#include "app/modal_runner.h"
#include "core/puzzle_state.h"

namespace zig {

void ComposerTools::OnComposeBook() {
  // The book leaves the window's puzzle alone; its size only starts the
  // generator's entry.
  CBookDlg dialog(window(), std::clamp<int>(thePuzzle.boardSize, kMinBoard, kMaxBoard),
                  RandomSeed());
  RunModal(dialog);
}

}  // namespace zig
