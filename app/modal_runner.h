// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <functional>

namespace zig {

// Every modal dialog of the program runs through here, so that tests can
// take the place of the nested message loop and look at or answer the
// dialog instead of a user.
using ModalRunner = std::function<int(QDialog& dialog)>;

// Runs the dialog modally and returns its result (QDialog::Accepted or
// Rejected).
int RunModal(QDialog& dialog);

// Replaces the runner; an empty one restores the real modal loop. Returns
// the runner that was in place.
ModalRunner SetModalRunner(ModalRunner runner);

}  // namespace zig
