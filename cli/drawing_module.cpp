// The drawing module of zigguret-cli: the printed page and the window
// picture, with the Qt session they need. Loaded by DrawToFile.

#include "cli/drawing.h"
#include "cli/qt_output.h"

extern "C" __attribute__((visibility("default"))) void zig_cli_draw(int drawing, const char* format,
                                                                    const zig::PuzzleState& puzzle,
                                                                    const char* path,
                                                                    zig::IoResult& result) {
  using zig::cli::Drawing;
  zig::cli::GuiSession gui;
  result = static_cast<Drawing>(drawing) == Drawing::kPrintedPage
               ? zig::cli::PrintToPdf(puzzle, path)
               : zig::cli::RenderToImage(puzzle, path, format);
}
