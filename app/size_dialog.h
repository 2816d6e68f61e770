// SPDX-License-Identifier: MIT
#pragma once

#include "app/dialog_templates.h"

class QLineEdit;

namespace zig {

// Asks for the board size. OK only closes the dialog once the edit holds a
// whole number from 4 to 12; otherwise it says what it wants and puts the
// focus back into the edit.
class CSizeDlg : public TemplateDialog {
 public:
  explicit CSizeDlg(QWidget* parent = nullptr);

  // Shown in the edit when the dialog opens, read back from it on OK.
  int m_size = 0;

  void accept() override;

  QLineEdit& SizeEdit() const { return *edit_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Moves m_size into the edit, or (save) the edit's number into m_size.
  // False when the edit holds no acceptable size; the user has been told.
  bool DoDataExchange(bool save);

  QLineEdit* edit_;
  bool initialized_ = false;
};

}  // namespace zig
