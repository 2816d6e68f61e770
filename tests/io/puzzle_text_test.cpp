// SPDX-License-Identifier: MIT
#include "io/puzzle_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace zig::test {
namespace {

using Error = PuzzleTextError;

// Clues written side by side as the texts list them: top, bottom, left,
// right, '.' for none and 1..9, a, b, c for 1..12.
PuzzleClues Clues(int n, const std::string& slots) {
  // The string must hold at least 4 * n characters, since at() throws on a shorter one.
  PuzzleClues clues;
  clues.boardSize = static_cast<std::int8_t>(n);
  for (int k = 0; k < 4 * n; ++k) {
    const char c = slots.at(k);
    // Index k gives the side as k / n and the line on it as k % n: with n = 4, k = 6 is the third
    // bottom clue. Letters continue after 9, so 'c' becomes 2 + 10 = 12.
    clues.clue[k / n][k % n] =
        static_cast<std::int8_t>(c == '.' ? 0 : (c <= '9' ? c - '0' : c - 'a' + 10));
  }
  return clues;
}

// A clue 1 next to each side's first line and nothing else.
std::string FirstOfEachSide(int n) {
  // Each clue is followed by n - 1 missing ones, so the size alone sets the run length: n = 4
  // gives "1..." four times.
  std::string line = "1" + std::string(n - 1, '.');
  return line + line + line + line;
}

// One puzzle in both notations: slots is read by Clues, and url is the exact text expected from
// the writer and accepted by the reader.
struct UrlCase {
  int n;
  std::string slots;
  std::string url;
};

// Every size, a run of each length that a size brings, runs longer than 20,
// two-digit clues, a full board.
const UrlCase kUrls[] = {
    {4, FirstOfEachSide(4), "https://puzz.link/p?building/4/4/1i1i1i1i"},
    {5, FirstOfEachSide(5), "https://puzz.link/p?building/5/5/1j1j1j1j"},
    {6, FirstOfEachSide(6), "https://puzz.link/p?building/6/6/1k1k1k1k"},
    {7, FirstOfEachSide(7), "https://puzz.link/p?building/7/7/1l1l1l1l"},
    {8, FirstOfEachSide(8), "https://puzz.link/p?building/8/8/1m1m1m1m"},
    {9, FirstOfEachSide(9), "https://puzz.link/p?building/9/9/1n1n1n1n"},
    {10, FirstOfEachSide(10), "https://puzz.link/p?building/10/10/1o1o1o1o"},
    {11, FirstOfEachSide(11), "https://puzz.link/p?building/11/11/1p1p1p1p"},
    {12, FirstOfEachSide(12), "https://puzz.link/p?building/12/12/1q1q1q1q"},
    {4, "1234432112344321", "https://puzz.link/p?building/4/4/1234432112344321"},
    {12, std::string(48, '.'), "https://puzz.link/p?building/12/12/zzn"},
    {12, std::string(47, '.') + "c", "https://puzz.link/p?building/12/12/zzmc"},
    {12, "abc" + std::string(44, '.') + "9", "https://puzz.link/p?building/12/12/abczzj9"},
};

// The expected URLs write a run of missing clues as a letter, from g for 1 up to z for 20, and
// split longer runs. An empty board of size 12 has 48 slots, 20 + 20 + 8, hence "zzn"; with a clue
// in the last slot the run is 47 and ends in m.
TEST(PuzzleText, UrlsOfEverySizeWriteAndReadBack) {
  for (const UrlCase& c : kUrls) {
    SCOPED_TRACE(c.url);
    const PuzzleClues clues = Clues(c.n, c.slots);
    EXPECT_EQ(PuzzleUrl(clues), c.url);
    const PuzzleTextResult read = ReadPuzzleText(c.url);
    // The clues are compared only after the read is known to have succeeded.
    ASSERT_EQ(read.error, Error::kNone);
    EXPECT_EQ(read.clues, clues);
  }
}

// A game ID separates its 4 * n slots with slashes and leaves a missing clue empty, so two clues k
// slots apart have k slashes between them. In "1.3" the clues are two apart, which gives "1//3".
TEST(PuzzleText, GameIdsWriteAndReadBack) {
  const PuzzleClues clues = Clues(4, "1.3..2.....4...1");
  EXPECT_EQ(PeerGameId(clues), "4:1//3///2//////4////1");
  const struct {
    const char* text;
    PuzzleClues clues;
  } kCases[] = {
      {"4:1//3///2//////4////1", clues},
      {"4:1/0/3/0/0/2/0/0/0/0/0/4/0/0/0/1", clues},  // missing clues written 0
      {"  4:1//3///2//////4////1\n", clues},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const PuzzleTextResult read = ReadPuzzleText(c.text);
    ASSERT_EQ(read.error, Error::kNone);
    EXPECT_EQ(read.clues, c.clues);
  }
  const PuzzleClues twelve = Clues(12, std::string(47, '.') + "c");
  // 48 slots need 47 slashes. The last clue is written in decimal as 12 here, where the URL form
  // has the letter c.
  const std::string id = "12:" + std::string(47, '/') + "12";
  EXPECT_EQ(PeerGameId(twelve), id);
  EXPECT_EQ(ReadPuzzleText(id).clues, twelve);
}

// Every form the site takes for the same puzzle.
TEST(PuzzleText, UrlsInEveryFormTheSiteTakesRead) {
  const PuzzleClues clues = Clues(4, "1...1...1...1...");
  for (const char* text : {
           "https://puzz.link/p?building/4/4/1i1i1i1i",
           "http://pzv.jp/p.html?building/4/4/1i1i1i1i",
           "https://puzz.link/p?m+building/4/4/1i1i1i1i",
           "puzz.link/p?building/4/4/1i1i1i1i",
           "\t https://example.org/x/p?building/4/4/1i1i1i1i \r\n",
           // The type's other names.
           "https://puzz.link/p?skyscrapers/4/4/1i1i1i1i",
           "https://puzz.link/p?skyscraper/4/4/1i1i1i1i",
           // A "/" after the clues, a query or a fragment of the page.
           "https://puzz.link/p?building/4/4/1i1i1i1i/",
           "https://puzz.link/p?building/4/4/1i1i1i1i?x=1",
           "https://puzz.link/p?building/4/4/1i1i1i1i&x=1",
           "https://puzz.link/p?building/4/4/1i1i1i1i#top",
           "https://puzz.link/p?building/4/4/1i1i1i1i/?x=1&y=2#top",
           // The form without the part up to "?".
           "building/4/4/1i1i1i1i",
           "m+skyscrapers/4/4/1i1i1i1i/",
           // Broken over lines, as mails and chats wrap long lines.
           "https://puzz.link/p?build\ning/4/4/1i1i1i1i",
           "https://puzz.link/p?building/4/4/\r\n   1i1i\n\t1i1i\n",
       }) {
    SCOPED_TRACE(text);
    const PuzzleTextResult read = ReadPuzzleText(text);
    ASSERT_EQ(read.error, Error::kNone);
    EXPECT_EQ(read.clues, clues);
  }
}

TEST(PuzzleText, RefusesWhatIsNoPuzzleOfOurs) {
  const struct {
    const char* text;
    Error error;
  } kCases[] = {
      {"", Error::kUnknownForm},
      {"hello", Error::kUnknownForm},
      {"4#12345", Error::kUnknownForm},
      {"https://puzz.link/p?skyscraper2/4/4/1i1i1i1i", Error::kOtherType},
      {"https://puzz.link/p?Building/4/4/1i1i1i1i", Error::kOtherType},
      {"nurikabe/5/5/g5k2o1k3g", Error::kOtherType},
      {"https://puzz.link/p?nurikabe/4/4/zzn", Error::kOtherType},
      {"https://puzz.link/p?building/4/5/1i1i1i1i", Error::kNotSquare},
      {"https://puzz.link/p?building/3/3/zh", Error::kBadSize},
      {"https://puzz.link/p?building/13/13/zzr", Error::kBadSize},
      {"3://////////", Error::kBadSize},
      {"13:", Error::kBadSize},
      {"https://puzz.link/p?building/4/4/5h1i1i1i", Error::kClueTooLarge},
      {"https://puzz.link/p?building/4/4/-101i1i1i1i", Error::kClueTooLarge},
      {"4:5///////////////", Error::kClueTooLarge},
      // The site reads a digit 0 as a clue 0, which makes this puzzle
      // impossible there; here it is no clue.
      {"https://puzz.link/p?building/4/4/02g43g2h23h2h", Error::kClueZero},
      {"https://puzz.link/p?building/4/4/1i1i1i10h", Error::kClueZero},
      {"https://puzz.link/p?building/4/4/-001i1i1i1i", Error::kClueZero},
      {"4:1///////////////,4h", Error::kGivenTowers},
      {"https://puzz.link/p?building/4/4/.i1i1i1i", Error::kUnknownClue},
      // The site writes a "/" after clues that end in its "?" clue.
      {"https://puzz.link/p?building/5/5/y./", Error::kUnknownClue},
      {"https://puzz.link/p?building/4/4/1i1i1i1h./#top", Error::kUnknownClue},
      {"4:?///////////////", Error::kUnknownClue},
      {"https://puzz.link/p?building/4/4/1i1i1i", Error::kTruncated},
      {"https://puzz.link/p?building/4/4/1i1i1i1", Error::kTruncated},
      {"https://puzz.link/p?building/4/4", Error::kTruncated},
      {"https://puzz.link/p?building/4/4/-1", Error::kTruncated},
      {"4:1/2/3", Error::kTruncated},
      {"https://puzz.link/p?building/4/4/1i1i1i1i1", Error::kOverlong},
      {"https://puzz.link/p?building/4/4/1i1i1i1j", Error::kOverlong},
      {"https://puzz.link/p?building/4/4/zzn", Error::kOverlong},
      {"https://puzz.link/p?building/4/4/1i1i1i1i/x", Error::kOverlong},
      {"https://puzz.link/p?building/4/4/1i1i1i1i//", Error::kOverlong},
      {"4:////////////////", Error::kOverlong},
      {"https://puzz.link/p?building/4/4/1i1i1i1I", Error::kBadCharacter},
      {"https://puzz.link/p?building/x/4/1i1i1i1i", Error::kBadCharacter},
      {"4:1/x//////////////", Error::kBadCharacter},
      {"4:-1///////////////", Error::kBadCharacter},
      {"https://puzz.link/p?building/4/4/1i1i 1i1i", Error::kBadCharacter},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadPuzzleText(c.text).error, c.error) << PuzzleTextErrorText(c.error);
  }
}

// Clue sets of every size as the site's own engine wrote them, with the
// clues it reads back: each reads as the engine reads it and writes back
// the same URL; a set with a "?" clue is refused as one.
TEST(PuzzleText, UrlsTheSiteWroteReadAsTheSiteReadsThem) {
  std::ifstream file(ZIG_IO_FIXTURES "/engine_urls.txt");
  ASSERT_TRUE(file) << ZIG_IO_FIXTURES "/engine_urls.txt";
  int urls = 0;
  int unknown = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string query, slots;
    ASSERT_TRUE(fields >> query >> slots) << line;
    SCOPED_TRACE(query);
    const std::string url = "https://puzz.link/p?" + query;
    const PuzzleTextResult read = ReadPuzzleText(url);
    ++urls;
    if (slots.find('?') != std::string::npos) {
      ++unknown;
      EXPECT_EQ(read.error, Error::kUnknownClue) << PuzzleTextErrorText(read.error);
      continue;
    }
    ASSERT_EQ(read.error, Error::kNone) << PuzzleTextErrorText(read.error);
    const int n = static_cast<int>(slots.size()) / 4;
    EXPECT_EQ(read.clues, Clues(n, slots));
    EXPECT_EQ(PuzzleUrl(read.clues), url);
  }
  // The file holds sets of both kinds.
  EXPECT_GT(unknown, 0);
  EXPECT_GT(urls, unknown);
}

TEST(PuzzleText, RandomCluesRoundTripThroughBothForms) {
  // The seed is fixed and the standard defines this generator's output, so a failure comes back
  // with the same clues on the next run.
  std::mt19937 random(17);
  for (int n = kMinBoard; n <= kMaxBoard; ++n) {
    for (int round = 0; round < 20; ++round) {
      PuzzleClues clues;
      clues.boardSize = static_cast<std::int8_t>(n);
      // From nearly full to nearly empty, so that runs of every length come.
      const int chance = round * 5;
      // Only the first n entries of a side are filled; the others keep the value they were
      // constructed with.
      for (auto& side : clues.clue) {
        for (int i = 0; i < n; ++i) {
          // In round 0 the chance is 0 and no clue is missing; in round 19 it is 95 in 100.
          const bool missing = static_cast<int>(random() % 100) < chance;
          // The remainder plus 1 lies in 1..n, because the reader refuses a clue larger than the
          // board.
          side[i] = static_cast<std::int8_t>(missing ? 0 : 1 + random() % n);
        }
      }
      for (const std::string& text : {PuzzleUrl(clues), PeerGameId(clues)}) {
        SCOPED_TRACE(text);
        const PuzzleTextResult read = ReadPuzzleText(text);
        ASSERT_EQ(read.error, Error::kNone);
        EXPECT_EQ(read.clues, clues);
      }
    }
  }
}

}  // namespace
}  // namespace zig::test
