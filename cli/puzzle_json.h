// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/puzzle_state.h"

namespace zig::cli {

// Everything show --json prints: the file as given, size, mode, status,
// clues, field[row][column], candidates[row][column] and the history entries
// in use, in this order.
nlohmann::ordered_json PuzzleJson(const PuzzleState& puzzle, const std::string& file);

// The object as indented text with a final line feed. Bytes that are not
// UTF-8 (a file name can hold any) become U+FFFD instead of failing.
std::string JsonText(const nlohmann::ordered_json& object);

}  // namespace zig::cli
