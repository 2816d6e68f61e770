// SPDX-License-Identifier: MIT
#include "app/size_dialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "app/command_ids.h"
#include "app/modal_runner.h"
#include "core/program_title.h"
#include "core/puzzle_state.h"

namespace zig {
namespace {

// Moves the board size between m_size and the edit. The first show fills the edit, and OK parses
// and range-checks the text, closing the dialog only if both succeed. A rejected entry brings a
// modal warning and leaves m_size as it was.
void ShowSizeWarning(QWidget* parent, const char* text) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Title", kAppTitle),
                  QCoreApplication::translate("Dialog", text), QMessageBox::Ok, parent);
  RunModal(box);
}

}  // namespace

CSizeDlg::CSizeDlg(QWidget* parent)
    : TemplateDialog(IDD_BOARD_SIZE, parent),
      edit_(static_cast<QLineEdit*>(Control(IDC_SIZE_EDIT))) {}

void CSizeDlg::showEvent(QShowEvent* event) {
  // A dialog hidden and shown again gets another show event; the flag keeps that from overwriting
  // what the user has typed.
  if (!initialized_) {
    initialized_ = true;
    DoDataExchange(false);
    edit_->setFocus(Qt::TabFocusReason);
    edit_->selectAll();
  }
  TemplateDialog::showEvent(event);
}

void CSizeDlg::accept() {
  if (DoDataExchange(true)) TemplateDialog::accept();
}

bool CSizeDlg::DoDataExchange(bool save) {
  if (!save) {
    edit_->setText(QString::number(m_size));
    return true;
  }
  bool isNumber = false;
  // Spaces around the number are dropped: " 8 " gives 8, while "8.5" or an empty edit clears
  // isNumber.
  const int value = edit_->text().trimmed().toInt(&isNumber, 10);
  const char* problem = nullptr;
  if (!isNumber) {
    problem = QT_TRANSLATE_NOOP("Dialog", "整数を入力してください。");
  } else if (!BoardSizeInRange(value)) {
    problem = QT_TRANSLATE_NOOP("Dialog", "4 から 12 までの整数を入力してください。");
  }
  if (problem != nullptr) {
    ShowSizeWarning(this, problem);
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
    return false;
  }
  m_size = value;
  return true;
}

}  // namespace zig
