// SPDX-License-Identifier: MIT
#pragma once

#include "app/command_target.h"

namespace zig {

class CZigguretView;

// The document of the one document template. The puzzle lives outside it, so
// it stores nothing and is never modified; it only answers the document
// commands.
class CZigguretDoc : public CommandTarget {
 public:
  CZigguretDoc() = default;
  ~CZigguretDoc() = default;

  void SetView(CZigguretView* view) { view_ = view; }

  bool OnCmdMsg(int id) override;

  // Starts a new (empty) document; always succeeds.
  bool OnNewDocument();
  // The document has no content to store or read.
  void Serialize(bool storing);

  // The save command: the document would write an empty file over the
  // chosen one, so the puzzle's own data save runs instead.
  void OnFileSave();

 private:
  CZigguretView* view_ = nullptr;
};

}  // namespace zig
