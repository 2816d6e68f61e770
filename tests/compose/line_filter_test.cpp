// SPDX-License-Identifier: MIT
#include "compose/line_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace zig::test {
namespace {

int Seen(const int* heights, int n, int step) {
  int seen = 0;
  int tallest = 0;
  for (int i = 0, p = step > 0 ? 0 : n - 1; i < n; ++i, p += step) {
    if (heights[p] > tallest) {
      tallest = heights[p];
      ++seen;
    }
  }
  return seen;
}

// What the filter must leave: the union over every ordering of 1..n that
// takes each cell's height from its candidates and meets both clues.
void Expected(int n, int startClue, int endClue, const std::uint16_t* allowed,
              std::uint16_t* kept) {
  int heights[kMaxBoard];
  std::iota(heights, heights + n, 1);
  std::fill(kept, kept + n, 0);
  do {
    bool fits = true;
    for (int p = 0; p < n && fits; ++p) fits = (allowed[p] >> (heights[p] - 1)) & 1;
    if (!fits) continue;
    if (startClue > 0 && Seen(heights, n, 1) != startClue) continue;
    if (endClue > 0 && Seen(heights, n, -1) != endClue) continue;
    for (int p = 0; p < n; ++p) kept[p] |= static_cast<std::uint16_t>(1u << (heights[p] - 1));
  } while (std::next_permutation(heights, heights + n));
}

std::string Words(int n, const std::uint16_t* words) {
  std::string text;
  for (int p = 0; p < n; ++p) text += std::to_string(words[p]) + " ";
  return text;
}

// The filter claims to keep exactly the heights some complete filling of the
// line uses; every ordering of a line up to N = 7 is checked against it.
TEST(LineFilter, KeepsExactlyWhatSomeFillingOfTheLineUses) {
  std::mt19937 rng(7);
  for (int n = 4; n <= 7; ++n) {
    std::uniform_int_distribution<int> clue(0, n);
    std::uniform_int_distribution<int> percent(0, 99);
    const int trials = n <= 5 ? 3000 : 400;
    for (int t = 0; t < trials; ++t) {
      const int keepPercent = t % 3 == 0 ? 100 : t % 3 == 1 ? 75 : 50;
      std::uint16_t allowed[kMaxBoard] = {};
      for (int p = 0; p < n; ++p) {
        for (int v = 1; v <= n; ++v) {
          if (percent(rng) < keepPercent) allowed[p] |= static_cast<std::uint16_t>(1u << (v - 1));
        }
      }
      const int startClue = clue(rng);
      const int endClue = clue(rng);
      std::uint16_t expected[kMaxBoard];
      Expected(n, startClue, endClue, allowed, expected);
      const bool anyFilling = expected[0] != 0;
      const std::string before = Words(n, allowed);
      const bool alive = compose::FilterLine(n, startClue, endClue, allowed);
      SCOPED_TRACE("N " + std::to_string(n) + " clues " + std::to_string(startClue) + " " +
                   std::to_string(endClue) + " candidates " + before);
      ASSERT_EQ(alive, anyFilling);
      if (anyFilling) {
        ASSERT_EQ(Words(n, allowed), Words(n, expected));
      }
    }
  }
}

// A line seen again is answered from what the filter remembers: the same
// candidates with other clues, or the first cells of a longer line, must
// each still get their own answer, the first time and again.
TEST(LineFilter, LinesAlikeButForTheirCluesOrSizeKeepTheirOwnAnswers) {
  struct Line {
    int n;
    int startClue;
    int endClue;
  };
  const Line lines[] = {{6, 2, 3}, {6, 3, 2}, {6, 0, 3}, {6, 2, 0}, {6, 1, 2},
                        {5, 2, 3}, {5, 3, 2}, {7, 2, 3}, {6, 6, 1}, {6, 4, 4}};
  // The same candidates for every line: any height but N in the first cell,
  // N or N - 1 in the last, anything between.
  auto candidates = [](int n, std::uint16_t* allowed) {
    const std::uint16_t all = static_cast<std::uint16_t>((1u << n) - 1u);
    std::fill(allowed, allowed + kMaxBoard, 0);
    std::fill(allowed, allowed + n, all);
    allowed[0] = static_cast<std::uint16_t>(all >> 1);
    allowed[n - 1] = static_cast<std::uint16_t>(3u << (n - 2));
  };
  for (int round = 0; round < 2; ++round) {
    for (const Line& line : lines) {
      std::uint16_t allowed[kMaxBoard];
      candidates(line.n, allowed);
      std::uint16_t expected[kMaxBoard];
      Expected(line.n, line.startClue, line.endClue, allowed, expected);
      SCOPED_TRACE("round " + std::to_string(round) + " N " + std::to_string(line.n) + " clues " +
                   std::to_string(line.startClue) + " " + std::to_string(line.endClue));
      const bool alive = compose::FilterLine(line.n, line.startClue, line.endClue, allowed);
      EXPECT_EQ(alive, expected[0] != 0);
      if (alive) {
        EXPECT_EQ(Words(line.n, allowed), Words(line.n, expected));
      }
    }
  }
}

// Lines whose every cell has one height left take a short way; it must say
// what the full work says, for a true ordering with its own clues or wrong
// ones, and for a height standing twice.
TEST(LineFilter, DecidedLinesAreJudgedAsEveryFillingWould) {
  std::mt19937 rng(11);
  for (int n = 4; n <= 7; ++n) {
    for (int t = 0; t < 300; ++t) {
      int heights[kMaxBoard];
      std::iota(heights, heights + n, 1);
      std::shuffle(heights, heights + n, rng);
      if (t % 5 == 0) heights[rng() % n] = heights[rng() % n];
      std::uint16_t allowed[kMaxBoard] = {};
      for (int p = 0; p < n; ++p) allowed[p] = static_cast<std::uint16_t>(1u << (heights[p] - 1));
      const int startClue = t % 2 == 0 ? Seen(heights, n, 1) : static_cast<int>(rng() % (n + 1));
      const int endClue = t % 3 == 0   ? 0
                          : t % 2 == 0 ? Seen(heights, n, -1)
                                       : static_cast<int>(rng() % (n + 1));
      std::uint16_t expected[kMaxBoard];
      Expected(n, startClue, endClue, allowed, expected);
      const bool anyFilling = expected[0] != 0;
      const std::string before = Words(n, allowed);
      const bool alive = compose::FilterLine(n, startClue, endClue, allowed);
      SCOPED_TRACE("N " + std::to_string(n) + " clues " + std::to_string(startClue) + " " +
                   std::to_string(endClue) + " towers " + before);
      ASSERT_EQ(alive, anyFilling);
      if (anyFilling) {
        ASSERT_EQ(Words(n, allowed), before);
      }
    }
  }
}

}  // namespace
}  // namespace zig::test
