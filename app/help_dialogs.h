// SPDX-License-Identifier: MIT
#pragma once

#include "app/command_ids.h"
#include "app/dialog_templates.h"

namespace zig {

// The four dialogs of the help menu; each only shows its template.
class CAboutDlg : public TemplateDialog {
 public:
  explicit CAboutDlg(QWidget* parent = nullptr) : TemplateDialog(IDD_ABOUTBOX, parent) {}
};

class CRuleDlg : public TemplateDialog {
 public:
  explicit CRuleDlg(QWidget* parent = nullptr) : TemplateDialog(IDD_RULES, parent) {}
};

class CCreateHelpDlg : public TemplateDialog {
 public:
  explicit CCreateHelpDlg(QWidget* parent = nullptr) : TemplateDialog(IDD_HELP_CREATE, parent) {}
};

class CAnswerHelpDlg : public TemplateDialog {
 public:
  explicit CAnswerHelpDlg(QWidget* parent = nullptr) : TemplateDialog(IDD_HELP_ANSWER, parent) {}
};

}  // namespace zig
