// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/command_ids.h"
#include "app/size_dialog.h"

namespace zig::test {

inline CSizeDlg* OpenSizeDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = dynamic_cast<CSizeDlg*>(widget);
    if (dialog != nullptr && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

inline void ClickButton(CSizeDlg& dialog, int id) {
  static_cast<QPushButton*>(dialog.Control(id))->click();
}

// Runs `act` on the size dialog once its modal loop is running; a dialog
// still open a few seconds later is cancelled so that a failing test cannot
// hang.
inline void WhenSizeDialogOpens(std::function<void(CSizeDlg&)> act) {
  QTimer::singleShot(0, [act] {
    if (CSizeDlg* dialog = OpenSizeDialog()) act(*dialog);
  });
  QTimer::singleShot(5000, [] {
    if (CSizeDlg* dialog = OpenSizeDialog()) dialog->reject();
  });
}

// Types the size and presses OK.
inline void AnswerSizeDialog(const QString& text) {
  WhenSizeDialogOpens([text](CSizeDlg& dialog) {
    dialog.SizeEdit().setText(text);
    ClickButton(dialog, IDOK);
  });
}

}  // namespace zig::test
