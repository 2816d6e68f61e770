// The drawing module of zigguret-cli: the printed page, the window picture
// and the puzzle book, with the Qt session they need. Loaded by DrawToBytes
// and BookToPdf.

#include "cli/drawing.h"
#include "cli/qt_output.h"
#include "io/booklet_pdf.h"

extern "C" __attribute__((visibility("default"))) void zig_cli_draw(int drawing, const char* format,
                                                                    int paper,
                                                                    const zig::PuzzleState& puzzle,
                                                                    std::string& bytes,
                                                                    zig::IoResult& result) {
  using zig::cli::Drawing;
  zig::cli::GuiSession gui;
  result = static_cast<Drawing>(drawing) == Drawing::kPrintedPage
               ? zig::cli::PrintToPdf(puzzle, static_cast<zig::Paper>(paper), bytes)
               : zig::cli::RenderToImage(puzzle, format, bytes);
}

extern "C" __attribute__((visibility("default"))) void zig_cli_book(const zig::Booklet& booklet,
                                                                    std::string& pdf,
                                                                    zig::IoResult& result) {
  zig::cli::GuiSession gui;
  result = zig::BookletPdf(booklet, pdf);
}
