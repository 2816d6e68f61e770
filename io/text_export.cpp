// SPDX-License-Identifier: MIT
#include "io/text_export.h"

#include <cstdint>

#include "io/puzzle_sheet.h"
#include "io/safe_write.h"

namespace zig {
namespace {

// Turns a puzzle's sheet into Shift_JIS bytes and saves them. The UTF-8 pieces of the sheet are
// decoded one code point at a time; ASCII passes through as it is, and the rest is looked up in a
// small table of two-byte codes. The whole text is built in memory before WriteFileAtomically gets
// it, so the target is not touched until the conversion is done.
struct Cp932Entry {
  char32_t unicode;
  std::uint8_t lead;
  std::uint8_t trail;
};

// Every character the sheet is made of: the blank, box edges, arrows and the
// title's ten characters. A full converter would be overkill for these.
constexpr Cp932Entry kCp932[] = {
    {U'　', 0x81, 0x40}, {U'─', 0x84, 0x9F},  {U'│', 0x84, 0xA0},  {U'┌', 0x84, 0xA1},
    {U'┐', 0x84, 0xA2},  {U'└', 0x84, 0xA4},  {U'┘', 0x84, 0xA3},  {U'├', 0x84, 0xA5},
    {U'┤', 0x84, 0xA7},  {U'┬', 0x84, 0xA6},  {U'┴', 0x84, 0xA8},  {U'┼', 0x84, 0xA9},
    {U'→', 0x81, 0xA8},  {U'←', 0x81, 0xA9},  {U'↑', 0x81, 0xAA},  {U'↓', 0x81, 0xAB},
    {U'簡', 0x8A, 0xC8}, {U'易', 0x88, 0xD5}, {U'ジ', 0x83, 0x57}, {U'グ', 0x83, 0x4F},
    {U'レ', 0x83, 0x8C}, {U'ッ', 0x83, 0x62}, {U'ト', 0x83, 0x67}, {U'パ', 0x83, 0x70},
    {U'ズ', 0x83, 0x59}, {U'ル', 0x83, 0x8B},
};

// Decodes one UTF-8 character at text[i] and advances i; malformed input
// yields U+FFFD and moves on by one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  // Length 0 means a stray continuation byte or a lead of 0xF8 and up; the size test keeps the
  // loop below inside text.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return U'\uFFFD';
  }
  // The mask drops the length marker: → is E2 86 92, so code goes 0x2, 0x86, 0x2192.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      // Skips the lead byte alone, so the byte that broke the sequence is decoded afresh.
      ++i;
      return U'\uFFFD';
    }
    code = (code << 6) | (next & 0x3F);
  }
  i += length;
  return code;
}

}  // namespace

std::string SheetTextToShiftJis(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, i);
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
      continue;
    }
    bool found = false;
    for (const Cp932Entry& entry : kCp932) {
      if (entry.unicode == code) {
        out.push_back(static_cast<char>(entry.lead));
        out.push_back(static_cast<char>(entry.trail));
        found = true;
        break;
      }
    }
    // Malformed input ends here too: U+FFFD is not in the table, so each skipped byte gives one
    // question mark.
    if (!found) out.push_back('?');
  }
  return out;
}

std::string PuzzleSheetBytes(const PuzzleState& puzzle) {
  std::string out;
  for (const SheetLine& line : BuildPuzzleSheet(puzzle)) {
    for (const SheetPiece& piece : line) out += SheetTextToShiftJis(piece.text);
    out += "\r\n";
  }
  out += "\r\n\r\n";
  return out;
}

IoResult ExportTextFile(const PuzzleState& puzzle, const std::string& path) {
  return WriteFileAtomically(path, PuzzleSheetBytes(puzzle));
}

}  // namespace zig
