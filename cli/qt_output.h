// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "core/puzzle_state.h"
#include "io/data_file.h"
#include "io/paper.h"

namespace zig::cli {

// The printed page of the puzzle as the bytes of a one-page PDF on paper of
// that size.
IoResult PrintToPdf(const PuzzleState& puzzle, Paper paper, std::string& pdf);

// The window picture of the puzzle as the bytes of an image in format
// ("png", "jpg"...).
IoResult RenderToImage(const PuzzleState& puzzle, const std::string& format, std::string& bytes);

// The Qt application the two commands above need, alive for the scope of
// one command. Draws offscreen unless a platform was chosen.
class GuiSession {
 public:
  GuiSession();
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  struct App;
  std::unique_ptr<App> app_;
};

}  // namespace zig::cli
