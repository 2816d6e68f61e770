// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <span>

namespace zig {

// One line of the key list: the keys as a player types them and what they
// do, both Japanese source texts of the catalogue.
struct KeyHelpEntry {
  const char* keys;
  const char* action;
};

// Every key and mouse chord of the window, in the order the dialog lists
// them. The README's key table lists the same (a test holds them together).
std::span<const KeyHelpEntry> KeyHelpEntries();

// キー操作: the key list in the language shown, with OK.
class CKeyHelpDlg : public QDialog {
 public:
  explicit CKeyHelpDlg(QWidget* parent = nullptr);
};

}  // namespace zig
