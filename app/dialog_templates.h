// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <span>
#include <utility>
#include <vector>

namespace zig {

enum class ControlKind { Text, Edit, DefaultButton, Button, Icon, Picture };

// A control of a dialog template, placed in dialog units. For icons and
// pictures the text is the resource path of the image, shown at its own size.
struct ControlTemplate {
  ControlKind kind;
  int id;  // 0 for controls nothing refers to
  int x;
  int y;
  int width;
  int height;
  const char* text;
};

struct DialogTemplate {
  int id;
  const char* title;
  int width;
  int height;
  std::span<const ControlTemplate> controls;
};

// Templates of the dialogs by id (IDD_ABOUTBOX, IDD_BOARD_SIZE, IDD_RULES,
// IDD_HELP_CREATE, IDD_HELP_ANSWER). Any other id is a programming error.
const DialogTemplate& FindDialogTemplate(int id);

// The font every dialog is laid out in.
QFont DialogFont();

// Dialog units measured on a font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height.
// Texts that would not fit their control in the font at hand are given the
// room they need.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  DialogUnits(int baseWidth, int baseHeight) : baseWidth_(baseWidth), baseHeight_(baseHeight) {}

  int ToPixelsX(int units) const { return Scale(units, baseWidth_, 4); }
  int ToPixelsY(int units) const { return Scale(units, baseHeight_, 8); }
  QRect ToPixels(int x, int y, int width, int height) const;

 private:
  // Rounds to the nearest pixel, as the layout of a template would.
  static int Scale(int units, int base, int divisor) {
    return (units * base + divisor / 2) / divisor;
  }

  int baseWidth_;
  int baseHeight_;
};

// A modal dialog built from a template: fixed client size, controls in
// template order (which is also the tab order), "OK" (id 1) accepts, id 2 and
// Escape cancel. Shown centred over its parent.
class TemplateDialog : public QDialog {
 public:
  TemplateDialog(int templateId, QWidget* parent);

  // The control made for a template id, or null.
  QWidget* Control(int id) const;
  const DialogTemplate& Template() const { return template_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const DialogTemplate& template_;
  std::vector<std::pair<int, QWidget*>> controls_;
};

}  // namespace zig
