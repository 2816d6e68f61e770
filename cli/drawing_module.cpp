// The drawing module of zigguret-cli: the printed page and the window
// picture, with the Qt session they need. Loaded by DrawToBytes.

#include "cli/drawing.h"
#include "cli/qt_output.h"

extern "C" __attribute__((visibility("default"))) void zig_cli_draw(int drawing, const char* format,
                                                                    const zig::PuzzleState& puzzle,
                                                                    std::string& bytes,
                                                                    zig::IoResult& result) {
  using zig::cli::Drawing;
  zig::cli::GuiSession gui;
  result = static_cast<Drawing>(drawing) == Drawing::kPrintedPage
               ? zig::cli::PrintToPdf(puzzle, bytes)
               : zig::cli::RenderToImage(puzzle, format, bytes);
}
