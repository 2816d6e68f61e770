// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/puzzle_state.h"
#include "io/booklet.h"
#include "io/data_file.h"
#include "io/paper.h"

namespace zig::cli {

enum class Drawing {
  kPrintedPage,    // the printed page as a one-page PDF
  kWindowPicture,  // the window picture as an image
};

// Draws the puzzle into bytes, the whole file it makes, in format: "pdf"
// for the printed page, an image format ("png", "jpg", "bmp", "webp") for
// the window picture. All in memory: nothing goes through a scratch file on
// disk that a killed run would leave behind. The drawing code and Qt live
// in a module of their own, loaded on the first call, so that the commands
// that draw nothing start without them.
// The printed page goes on paper of that size.
IoResult DrawToBytes(Drawing drawing, const std::string& format, const PuzzleState& puzzle,
                     std::string& bytes, Paper paper = Paper::kA4);

// The booklet as the bytes of a PDF file, through the same module.
IoResult BookToPdf(const Booklet& booklet, std::string& pdf);

// The module's file and its entry points, looked up by these names. They
// return false when the work ran out of memory (no exception leaves them).
inline constexpr const char* kDrawModuleFile = "drawing.so";
inline constexpr const char* kDrawEntryName = "zig_cli_draw";
using DrawEntry = bool (*)(int drawing, const char* format, int paper, const PuzzleState& puzzle,
                           std::string& bytes, IoResult& result);
inline constexpr const char* kBookEntryName = "zig_cli_book";
using BookEntry = bool (*)(const Booklet& booklet, std::string& pdf, IoResult& result);

}  // namespace zig::cli
