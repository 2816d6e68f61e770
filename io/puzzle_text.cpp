// SPDX-License-Identifier: MIT
#include "io/puzzle_text.h"

#include <charconv>
#include <string>
#include <vector>

namespace zig {
namespace {

// Writes a puzzle's clues as a site URL or a game id and reads both back. ReadPuzzleText joins
// wrapped lines, tells the form by its shape and hands over to ReadGameId or ReadUrl. Both check
// the board size before they set up a ClueSlots, which takes the clues in one flat order and
// counts the slots used. The first problem met ends the read with its error code. The pieces of
// text passed between the readers are views into the string ReadPuzzleText holds, so none may be
// kept beyond that call.
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kLongestRun = 20;  // 'z'
// The site's name of the type and the other names it takes for it.
constexpr std::string_view kUrlTypes[] = {"building", "skyscrapers", "skyscraper"};
constexpr std::string_view kBlanks = " \t\r\n\f\v";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone ends here; substr would throw on a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text without its line breaks and the blanks around each: a URL that
// a mail or a chat wrapped over lines, indented or not, is one line again.
std::string Unwrapped(std::string_view text) {
  std::string out;
  for (;;) {
    // "\r\n" counts as two breaks with an empty line between them, which adds nothing to out.
    // Blanks between two words of one line stay.
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos) {
      out += line.substr(first, line.find_last_not_of(" \t") - first + 1);
    }
    if (end == std::string_view::npos) return out;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    // Empty parts are kept: "3//2" gives "3", "" and "2". Even an empty text gives one part, so
    // parts[0] can be read without a check.
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// A whole number in decimal digits only; -1 for anything else.
int Decimal(std::string_view text) {
  int value = -1;
  // At most three digits, so the value cannot overflow; "0004" is refused for its length.
  if (text.empty() || text.size() > 3) return -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use and still reports success, so "4x" is
  // caught only by comparing end with the end of the text.
  if (error != std::errc() || end != text.data() + text.size() || text[0] == '+') return -1;
  return value;
}

int HexValue(char c) {
  // Lower case only; a capital letter gives -1 and ends up as kBadCharacter.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The clues listed side by side, slot k of 4N being side k / N, line k % N.
class ClueSlots {
 public:
  // n must have passed SizeError, since Put divides by it.
  explicit ClueSlots(int n) { clues_.boardSize = static_cast<std::int8_t>(n); }

  int Free() const { return 4 * clues_.boardSize - filled_; }
  void Skip(int count) { filled_ += count; }
  PuzzleTextError Put(int value) {
    const int n = clues_.boardSize;
    // Compared before the cast, as a value such as 255 does not fit in an int8_t.
    if (value > n) return PuzzleTextError::kClueTooLarge;
    clues_.clue[filled_ / n][filled_ % n] = static_cast<std::int8_t>(value);
    ++filled_;
    return PuzzleTextError::kNone;
  }
  const PuzzleClues& clues() const { return clues_; }

 private:
  PuzzleClues clues_;
  int filled_ = 0;
};

PuzzleTextResult Fail(PuzzleTextError error) {
  return {error, {}};
}

PuzzleTextError SizeError(int n) {
  return !BoardSizeInRange(n) ? PuzzleTextError::kBadSize : PuzzleTextError::kNone;
}

PuzzleTextResult ReadUrlClues(int n, std::string_view body) {
  // For n = 4, "3g2s" fills all 16 slots: 3 goes to slot 0, g skips one, 2 goes to slot 2 and s
  // skips the other 13.
  ClueSlots slots(n);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    // Comes before the character is looked at, so whatever follows the last slot is kOverlong,
    // even a character that would be bad elsewhere.
    if (slots.Free() == 0) return Fail(PuzzleTextError::kOverlong);
    if (c >= 'g' && c <= 'z') {
      const int run = c - 'g' + 1;
      if (run > slots.Free()) return Fail(PuzzleTextError::kOverlong);
      slots.Skip(run);
      continue;
    }
    int value = HexValue(c);
    if (c == '.') return Fail(PuzzleTextError::kUnknownClue);
    if (c == '-') {
      // Two hexadecimal digits for a clue of 16 or more.
      if (i + 2 >= body.size()) {
        return Fail(PuzzleTextError::kTruncated);
      }
      const int high = HexValue(body[i + 1]);
      const int low = HexValue(body[i + 2]);
      if (high < 0 || low < 0) return Fail(PuzzleTextError::kBadCharacter);
      // "-0c" gives 12. "-10" gives 16, which Put then turns down as above the board size.
      value = high * 16 + low;
      // Passes the two digits; the loop's own step passes the "-".
      i += 2;
    }
    if (value < 0) return Fail(PuzzleTextError::kBadCharacter);
    if (value == 0) return Fail(PuzzleTextError::kClueZero);
    if (const PuzzleTextError error = slots.Put(value); error != PuzzleTextError::kNone) {
      return Fail(error);
    }
  }
  if (slots.Free() > 0) return Fail(PuzzleTextError::kTruncated);
  return {PuzzleTextError::kNone, slots.clues()};
}

bool IsUrlType(std::string_view name) {
  for (std::string_view type : kUrlTypes) {
    if (name == type) return true;
  }
  return false;
}

// query: what follows the URL's "?" (or the whole text of the form without
// it), "[m+]type/columns/rows/clues[/][?...|&...|#...]".
PuzzleTextResult ReadUrl(std::string_view query) {
  // A query or fragment of the page's own follows the clues; no clue
  // letter is one of these.
  query = query.substr(0, query.find_first_of("?&#"));
  if (query.starts_with("m+")) query.remove_prefix(2);
  std::vector<std::string_view> parts = Split(query, '/');
  if (!IsUrlType(parts[0])) return Fail(PuzzleTextError::kOtherType);
  // The site writes a "/" after clues that end in a character other than a
  // letter or digit (a "." for a "?" clue), and takes one after any.
  if (parts.size() == 5 && parts[4].empty()) parts.pop_back();
  if (parts.size() < 4) return Fail(PuzzleTextError::kTruncated);
  if (parts.size() > 4) return Fail(PuzzleTextError::kOverlong);
  const int columns = Decimal(parts[1]);
  const int rows = Decimal(parts[2]);
  // Has to precede the comparison, or "x/4" would be reported as not square.
  if (columns < 0 || rows < 0) return Fail(PuzzleTextError::kBadCharacter);
  if (columns != rows) return Fail(PuzzleTextError::kNotSquare);
  if (const PuzzleTextError error = SizeError(columns); error != PuzzleTextError::kNone) {
    return Fail(error);
  }
  return ReadUrlClues(columns, parts[3]);
}

// The form without the part up to "?": a type's name (letters, perhaps
// after "m+") and a "/".
bool LooksLikeBareUrl(std::string_view text) {
  if (text.starts_with("m+")) text.remove_prefix(2);
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos || slash == 0) return false;
  // Judges the shape only. The name itself is left to ReadUrl, so another puzzle's name gives
  // kOtherType and not kUnknownForm.
  return text.substr(0, slash).find_first_not_of("abcdefghijklmnopqrstuvwxyz") ==
         std::string_view::npos;
}

PuzzleTextResult ReadGameId(std::string_view text) {
  const std::size_t colon = text.find(':');
  // A size of more than three digits comes back as -1 and is reported as kBadSize.
  const int n = Decimal(text.substr(0, colon));
  if (const PuzzleTextError error = SizeError(n); error != PuzzleTextError::kNone) {
    return Fail(error);
  }
  std::string_view rest = text.substr(colon + 1);
  // Looked for before the split, since a comma inside an item would otherwise be reported as a bad
  // character.
  if (rest.find(',') != std::string_view::npos) return Fail(PuzzleTextError::kGivenTowers);
  const std::vector<std::string_view> items = Split(rest, '/');
  // Missing clues count as empty items, so a 4x4 board needs exactly 15 slashes. The exact count
  // also keeps Put within the slots.
  if (static_cast<int>(items.size()) < 4 * n) return Fail(PuzzleTextError::kTruncated);
  if (static_cast<int>(items.size()) > 4 * n) return Fail(PuzzleTextError::kOverlong);
  ClueSlots slots(n);
  for (std::string_view item : items) {
    if (item.find('?') != std::string_view::npos) return Fail(PuzzleTextError::kUnknownClue);
    // Decimal gives -1 for empty text, so a missing clue is turned into 0 here.
    const int value = item.empty() ? 0 : Decimal(item);
    if (value < 0) return Fail(PuzzleTextError::kBadCharacter);
    if (const PuzzleTextError error = slots.Put(value); error != PuzzleTextError::kNone) {
      return Fail(error);
    }
  }
  return {PuzzleTextError::kNone, slots.clues()};
}

bool LooksLikeGameId(std::string_view text) {
  const std::size_t colon = text.find(':');
  // "https:" has a colon too, but letters before it, so a URL is not taken for a game id.
  return colon != std::string_view::npos && colon > 0 &&
         text.substr(0, colon).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string PuzzleUrl(const PuzzleClues& clues) {
  const int n = clues.boardSize;
  const std::string size = std::to_string(n);
  std::string out = "https://puzz.link/p?building/" + size + "/" + size + "/";
  int run = 0;
  for (int slot = 0; slot < 4 * n; ++slot) {
    const int clue = clues.clue[slot / n][slot % n];
    if (clue <= 0) {
      // One letter holds 20 missing clues at most, so a longer run is split: 23 become "z" and
      // then "i" for the remaining 3.
      if (++run == kLongestRun) {
        out += static_cast<char>('g' + run - 1);
        run = 0;
      }
      continue;
    }
    // The run is written before the clue that ends it, to keep slot order. Without the test a run
    // of 0 would come out as 'f', which reads as a clue of 15.
    if (run > 0) out += static_cast<char>('g' + run - 1);
    run = 0;
    // One digit is enough for clues up to 15; 12 becomes 'c'.
    out += kHexDigits[clue & 15];
  }
  // Missing clues at the end must be written too, because ReadUrlClues reports unfilled slots as
  // kTruncated.
  if (run > 0) out += static_cast<char>('g' + run - 1);
  return out;
}

std::string PeerGameId(const PuzzleClues& clues) {
  const int n = clues.boardSize;
  std::string out = std::to_string(n) + ":";
  for (int slot = 0; slot < 4 * n; ++slot) {
    // The slash is written for missing clues as well, which gives the 4N items ReadGameId counts.
    if (slot > 0) out += '/';
    const int clue = clues.clue[slot / n][slot % n];
    if (clue > 0) out += std::to_string(clue);
  }
  return out;
}

PuzzleTextResult ReadPuzzleText(std::string_view text) {
  const std::string whole = Unwrapped(Trimmed(text));
  const std::string_view one(whole);
  // Tried first, because a game id with a "?" clue also holds "?" and "/" and would be read as a
  // URL.
  if (LooksLikeGameId(one)) return ReadGameId(one);
  const std::size_t question = one.find('?');
  if (question != std::string_view::npos && one.find('/') != std::string_view::npos) {
    return ReadUrl(one.substr(question + 1));
  }
  if (LooksLikeBareUrl(one)) return ReadUrl(one);
  return Fail(PuzzleTextError::kUnknownForm);
}

const char* PuzzleTextErrorText(PuzzleTextError error) {
  // Each enumerator returns its own literal, which the caller must not free; the return after the
  // switch serves a value outside the enum.
  switch (error) {
    case PuzzleTextError::kNone:
      return "no error";
    case PuzzleTextError::kUnknownForm:
      return "not a puzzle URL or game id";
    case PuzzleTextError::kOtherType:
      return "the URL is of another puzzle type";
    case PuzzleTextError::kNotSquare:
      return "the board is not square";
    case PuzzleTextError::kBadSize:
      return "the board size is not 4..12";
    case PuzzleTextError::kClueTooLarge:
      return "a clue is above the board size";
    case PuzzleTextError::kClueZero:
      return "clue 0 is no clue of this puzzle";
    case PuzzleTextError::kGivenTowers:
      return "towers given in the field cannot be taken";
    case PuzzleTextError::kUnknownClue:
      return "a clue is unknown (?)";
    case PuzzleTextError::kTruncated:
      return "the clues end too soon";
    case PuzzleTextError::kOverlong:
      return "there is more than the clues";
    case PuzzleTextError::kBadCharacter:
      return "a character stands for no clue";
  }
  return "unknown error";
}

}  // namespace zig
