// SPDX-License-Identifier: MIT
// The drawing module of zigguret-cli: the printed page, the window picture
// and the puzzle book, with the Qt session they need. Loaded by DrawToBytes
// and BookToPdf.

#include <sys/mman.h>

#include <cerrno>
#include <cstddef>
#include <exception>
#include <new>
#include <string>

#include "cli/drawing.h"
#include "cli/qt_output.h"
#include "io/booklet_pdf.h"

namespace {

// Room the drawing needs beyond the libraries it loaded: the font setup
// and the image and PDF writers. Short of it, the font library may crash
// instead of failing, so the drawing is not begun at all.
constexpr std::size_t kDrawingRoom = std::size_t{32} << 20;

bool RoomToDraw() {
  void* const room = ::mmap(nullptr, kDrawingRoom, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  ::munmap(room, kDrawingRoom);
  return true;
}

// No exception may leave the module: zigguret-cli can carry a C++ runtime of
// its own, linked in, and one runtime cannot safely catch what another
// threw. Short of memory, the entry point says so and the program throws
// on its side, as if the drawing had thrown there; anything else is a
// drawing that failed.
template <class Work>
bool Contained(zig::IoResult& result, Work work) {
  try {
    work();
  } catch (const std::bad_alloc&) {
    result = zig::Failure("out of memory", ENOMEM);
    return false;
  } catch (const std::exception& error) {
    result = zig::Failure(std::string("cannot draw: ") + error.what());
  }
  return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool zig_cli_draw(int drawing, const char* format,
                                                                    int paper,
                                                                    const zig::PuzzleState& puzzle,
                                                                    std::string& bytes,
                                                                    zig::IoResult& result) {
  using zig::cli::Drawing;
  if (!RoomToDraw()) {
    result = zig::Failure("out of memory", ENOMEM);
    return true;
  }
  return Contained(result, [&] {
    zig::cli::GuiSession gui;
    result = static_cast<Drawing>(drawing) == Drawing::kPrintedPage
                 ? zig::cli::PrintToPdf(puzzle, static_cast<zig::Paper>(paper), bytes)
                 : zig::cli::RenderToImage(puzzle, format, bytes);
  });
}

extern "C" __attribute__((visibility("default"))) bool zig_cli_book(const zig::Booklet& booklet,
                                                                    std::string& pdf,
                                                                    zig::IoResult& result) {
  return Contained(result, [&] {
    zig::cli::GuiSession gui;
    result = zig::BookletPdf(booklet, pdf);
  });
}
