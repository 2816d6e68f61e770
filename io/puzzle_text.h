// SPDX-License-Identifier: MIT
#pragma once

// A puzzle's clues as one line of text, the way composers pass puzzles
// around: the puzzle-site URL of the type "building" and the game id of the
// peer program. Both list the top clues left to right, the bottom ones left
// to right, the left ones top to bottom and the right ones top to bottom.

#include <string>
#include <string_view>

#include "core/puzzle_clues.h"

namespace zig {

// https://puzz.link/p?building/N/N/<clues>: one hexadecimal digit per clue,
// a run of 1..20 missing clues as one letter g..z.
std::string PuzzleUrl(const PuzzleClues& clues);

// N:c1/c2/.../c4N, a missing clue written as nothing.
std::string PeerGameId(const PuzzleClues& clues);

// Why a text is no puzzle of ours.
enum class PuzzleTextError {
  kNone,
  kUnknownForm,   // neither a URL of the site nor a game id
  kOtherType,     // a URL of another puzzle type
  kNotSquare,     // width and height differ
  kBadSize,       // a size outside 4..12
  kClueTooLarge,  // a clue above N
  kClueZero,      // a URL's clue 0, which the site reads as a clue, not as none
  kGivenTowers,   // towers given in the field, which our puzzles cannot hold
  kUnknownClue,   // a "?" clue
  kTruncated,     // fewer than 4N clues
  kOverlong,      // something after the 4N clues
  kBadCharacter,  // a character that encodes nothing
};

struct PuzzleTextResult {
  PuzzleTextError error = PuzzleTextError::kNone;
  PuzzleClues clues;  // only when error is kNone
};

// Reads a URL or a game id (missing clues written as nothing or 0). A URL
// may come from any host, with or without the editor's "m+", with or
// without the part up to "?" ("building/4/4/..."), under the type's other
// names ("skyscrapers", "skyscraper"), with a "/" after the clues and a
// query or fragment after them ("?x=1", "&x=1", "#top"). Blanks around the
// text and line breaks inside it, with the blanks around them, are ignored.
PuzzleTextResult ReadPuzzleText(std::string_view text);

// One English line for the command line, e.g. "a clue is above the board size".
const char* PuzzleTextErrorText(PuzzleTextError error);

}  // namespace zig
