// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <functional>
#include <span>

#include "core/program_title.h"

class QAction;
class QMenuBar;
class QWidget;

namespace zig {

// One entry of a menu: a label with an optional tab and shortcut text, or a
// separator when the label is null. A checkable item shows a check mark that
// its command's handler keeps in step through SetMenuChecked.
struct MenuItemResource {
  const char* label;
  int id;
  bool checkable = false;
};

// One entry of the menu bar: a popup with items, or (items empty) a command
// that the bar item itself sends.
struct MenuBarResource {
  const char* label;
  int id;
  std::span<const MenuItemResource> items;
};

struct AcceleratorResource {
  QKeyCombination key;
  int id;
};

std::span<const MenuBarResource> MainMenuResource();
std::span<const AcceleratorResource> AcceleratorResourceTable();

using CommandSink = std::function<void(int id)>;

// Fills the bar from the menu resource; every item sends its id to `send`.
// The shortcuts are only shown (and told to assistive tools): keys are
// bound by the accelerators.
void BuildMenuBar(QMenuBar& bar, const CommandSink& send);

// Gives the bar's menus and items built by BuildMenuBar the labels of the
// language now shown.
void RelabelMenuBar(QMenuBar& bar);

// The text the menu shows for an item: its label, and its shortcut after a
// tab where it has one.
QString ShownMenuText(const QAction& action);

// Shows or clears the check mark of the menu item that sends `id`.
void SetMenuChecked(QMenuBar& bar, int id, bool checked);

// Binds every key of the accelerator table on `window`.
void InstallAccelerators(QWidget& window, const CommandSink& send);

}  // namespace zig
