#pragma once

#include <string>

#include "core/puzzle_state.h"
#include "io/data_file.h"

namespace zig::cli {

enum class Drawing {
  kPrintedPage,    // the printed page as a one-page PDF
  kWindowPicture,  // the window picture as an image
};

// Draws the puzzle into a file at path, in format: "pdf" for the printed
// page, an image format ("png", "jpg", "bmp", "webp") for the window
// picture. The drawing code and Qt live in a module of their own, loaded on
// the first call, so that the commands that draw nothing start without them.
IoResult DrawToFile(Drawing drawing, const std::string& format, const PuzzleState& puzzle,
                    const std::string& path);

// The module's one entry point, looked up by this name.
inline constexpr const char* kDrawEntryName = "zig_cli_draw";
using DrawEntry = void (*)(int drawing, const char* format, const PuzzleState& puzzle,
                           const char* path, IoResult& result);

}  // namespace zig::cli
