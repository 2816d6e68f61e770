// SPDX-License-Identifier: MIT
#pragma once

// The layout options a puzzle book takes, shared by book and generate --book,
// and print's --paper.

#include <CLI/CLI.hpp>

#include "io/booklet.h"
#include "io/paper.h"

namespace zig::cli {

// --paper a4|letter.
void AddPaperOption(CLI::App& app, Paper& paper);

// --per-page auto|1|2|4|6|9, --solutions end|none|after-each, --title TEXT,
// --paper a4|letter.
void AddBookLayoutOptions(CLI::App& app, BookOptions& options);

}  // namespace zig::cli
