// SPDX-License-Identifier: MIT
#include "compose/line_filter.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

namespace zig::compose {
namespace {

// Sets of seen-tower counts, bit k for k towers seen.
using Counts = std::uint16_t;
constexpr Counts kAnyCount = 0x1fff;
constexpr int kSets = 1 << (kMaxBoard - 1);

// Sizes of the height sets, looked up: the machines we build for need not
// count bits in one instruction.
constexpr std::array<std::int8_t, kSets> kSetSize = [] {
  std::array<std::int8_t, kSets> sizes{};
  for (int s = 1; s < kSets; ++s) sizes[s] = static_cast<std::int8_t>(sizes[s >> 1] + (s & 1));
  return sizes;
}();

// The sets a line's candidates can reach, by size, smallest first.
struct Reachable {
  std::uint16_t sets[kSets];
  int count = 0;
};

Counts CountBit(int clue) {
  return clue > 0 ? static_cast<Counts>(1u << (clue - 1)) : kAnyCount;
}

// A tower joining towers whose tallest is `top` is seen when it is taller:
// the heights of a set at or above bit `top` add one to the count, those
// below it add nothing.
unsigned BelowTop(int top) {
  return (1u << top) - 1u;
}

// seen[s]: the counts of towers seen from the start when the heights of s
// (all below N) fill the first |s| cells, for the sets of at most `longest`
// heights: N stands at position `longest` at the latest, so longer sets
// cannot stand in front of it. seen must be all 0 on entry except for the
// sets `reached` lists on return; Forget clears those again, so a line
// costs only the sets its candidates reach.
void Arrange(int n, int longest, const std::uint16_t* allowed, Counts* seen, Reachable& reached) {
  const unsigned below = (1u << (n - 1)) - 1u;
  seen[0] = 1;
  reached.sets[0] = 0;
  reached.count = 1;
  // Each set leads only to sets one larger, so the list grows size by size.
  for (int i = 0; i < reached.count; ++i) {
    const unsigned s = reached.sets[i];
    const Counts here = seen[s];
    const Counts oneMore = static_cast<Counts>(here << 1);
    const unsigned lower = BelowTop(std::bit_width(s));
    const unsigned next = kSetSize[s] < longest ? allowed[kSetSize[s]] & below & ~s : 0;
    for (unsigned rest = next; rest != 0; rest &= rest - 1) {
      const unsigned longer = s | (rest & -rest);
      if (seen[longer] == 0) reached.sets[reached.count++] = static_cast<std::uint16_t>(longer);
      seen[longer] |= (rest & -rest & lower) ? here : oneMore;
    }
  }
}

void Forget(Counts* seen, const Reachable& reached) {
  for (int i = 0; i < reached.count; ++i) seen[reached.sets[i]] = 0;
}

// Marks in support[] the heights the line allows for N and for the cells in
// front of N; the cells behind N get theirs from the same work on the
// reversed line. ahead and behind are Arrange from the start and the end,
// ahead for sets of at most `longest` heights.
void SupportFront(int n, int longest, int startClue, int endClue, const std::uint16_t* allowed,
                  const Counts* ahead, const Reachable& reached, const Counts* behind,
                  std::uint16_t* support) {
  static thread_local Counts finish[kSets];
  const unsigned sets = 1u << (n - 1);
  const unsigned below = sets - 1;
  const std::uint16_t tallest = static_cast<std::uint16_t>(sets);
  const Counts atStart = CountBit(startClue);
  const Counts atEnd = CountBit(endClue);
  // finish[s]: the counts with which the heights of s in front can be
  // completed to a filling, larger sets first. Only reached sets matter: a
  // set one cell longer than a reached one is reached too.
  for (int i = reached.count; i-- > 0;) {
    const unsigned s = reached.sets[i];
    const int p = kSetSize[s];
    const unsigned lower = BelowTop(std::bit_width(s));
    Counts counts = 0;
    if ((allowed[p] & tallest) && (behind[below & ~s] & atEnd)) {
      counts = atStart;
      if (ahead[s] & atStart) support[p] |= tallest;
    }
    const unsigned next = p < longest ? allowed[p] & below & ~s : 0;
    // One pass over the longer sets: their finishing counts, below and at
    // or above the tallest apart, and which of them meet a count seen here.
    const Counts here = ahead[s];
    const Counts oneMore = static_cast<Counts>(here << 1);
    Counts same = 0;
    Counts raised = 0;
    unsigned met = 0;
    for (unsigned rest = next & lower; rest != 0; rest &= rest - 1) {
      const Counts after = finish[s | (rest & -rest)];
      same |= after;
      if (here & after) met |= rest & -rest;
    }
    for (unsigned rest = next & ~lower; rest != 0; rest &= rest - 1) {
      const Counts after = finish[s | (rest & -rest)];
      raised |= after;
      if (oneMore & after) met |= rest & -rest;
    }
    finish[s] = static_cast<Counts>(counts | same | (raised >> 1));
    support[p] |= static_cast<std::uint16_t>(met);
  }
}

// Towers seen along the heights of a full line from its start.
int SeenFromStart(int n, const std::uint16_t* heights) {
  int seen = 0;
  std::uint16_t tallest = 0;
  for (int p = 0; p < n; ++p) {
    if (heights[p] > tallest) {
      tallest = heights[p];
      ++seen;
    }
  }
  return seen;
}

// A line whose every cell has a single height left, as most lines deep in a
// search do, has one filling or none: judged directly, without the sets.
// Returns false when the line is not of that kind.
bool JudgeDecidedLine(int n, int startClue, int endClue, std::uint16_t (&allowed)[kMaxBoard],
                      bool& alive) {
  std::uint16_t all = 0;
  for (int p = 0; p < n; ++p) {
    if ((allowed[p] & (allowed[p] - 1)) != 0 || allowed[p] == 0) return false;
    all |= allowed[p];
  }
  std::uint16_t reversed[kMaxBoard] = {};
  for (int p = 0; p < n; ++p) reversed[p] = allowed[n - 1 - p];
  alive = std::popcount(static_cast<unsigned>(all)) == n &&
          (startClue == 0 || SeenFromStart(n, allowed) == startClue) &&
          (endClue == 0 || SeenFromStart(n, reversed) == endClue);
  if (!alive) {
    for (int p = 0; p < n; ++p) allowed[p] = 0;
  }
  return true;
}

// The line filter itself, over the sets of heights in front of N.
bool FilterBySets(int n, int startClue, int endClue, std::uint16_t (&allowed)[kMaxBoard]) {
  static thread_local Counts fromStart[kSets] = {};
  static thread_local Counts fromEnd[kSets] = {};
  static thread_local Reachable reachedFromStart;
  static thread_local Reachable reachedFromEnd;
  // Where N may stand bounds the sets on either side of it.
  const std::uint16_t tallest = static_cast<std::uint16_t>(1u << (n - 1));
  int first = 0;
  while (first < n && !(allowed[first] & tallest)) ++first;
  if (first == n) {
    for (int p = 0; p < n; ++p) allowed[p] = 0;
    return false;
  }
  int last = n - 1;
  while (!(allowed[last] & tallest)) --last;
  std::uint16_t reversed[kMaxBoard] = {};
  for (int p = 0; p < n; ++p) reversed[p] = allowed[n - 1 - p];
  Arrange(n, last, allowed, fromStart, reachedFromStart);
  Arrange(n, n - 1 - first, reversed, fromEnd, reachedFromEnd);
  std::uint16_t support[kMaxBoard] = {};
  std::uint16_t supportReversed[kMaxBoard] = {};
  SupportFront(n, last, startClue, endClue, allowed, fromStart, reachedFromStart, fromEnd, support);
  SupportFront(n, n - 1 - first, endClue, startClue, reversed, fromEnd, reachedFromEnd, fromStart,
               supportReversed);
  Forget(fromStart, reachedFromStart);
  Forget(fromEnd, reachedFromEnd);
  bool alive = true;
  for (int p = 0; p < n; ++p) {
    allowed[p] &= support[p] | supportReversed[n - 1 - p];
    if (allowed[p] == 0) alive = false;
  }
  return alive;
}

// The lines filtered last, by a hash of what went in: the exact search
// meets the same line again and again, in sibling branches and in the
// searches of clue sets that differ by one clue, and a line that comes back
// costs a look-up instead of the sets. A slot holds the last line hashed to
// it; the answer is the same as the work's, so nothing depends on what the
// memo holds.
class LineMemo {
 public:
  struct Line {
    std::uint16_t cells[kMaxBoard];  // candidates, 0 past N
    std::int8_t n;
    std::int8_t startClue;
    std::int8_t endClue;
    std::int8_t unused;  // so that no padding escapes the comparison

    bool operator==(const Line& other) const {
      return std::memcmp(this, &other, sizeof *this) == 0;
    }
  };

  // The slot for a line: its filtered candidates when `known`.
  struct Slot {
    Line line;
    std::uint16_t filtered[kMaxBoard];
    bool alive;
    bool known;
  };

  // Null when the memory for the slots could not be had.
  Slot* SlotOf(const Line& line) {
    if (slots_ == nullptr) return nullptr;
    std::uint64_t hash =
        0x9e3779b97f4a7c15ull *
        static_cast<std::uint64_t>(line.n * 169 + line.startClue * 13 + line.endClue + 1);
    for (int p = 0; p < line.n; ++p) hash = (hash ^ line.cells[p]) * 0x100000001b3ull;
    return &slots_[(hash ^ (hash >> 29)) & (kSlots - 1)];
  }

 private:
  // About half a megabyte a thread, on the heap and only for the threads
  // that filter lines. Taken zeroed from the system, so that a short run
  // (one solve) pays for the pages it touches, not for clearing them all.
  static constexpr int kSlots = 1 << 13;
  struct FreeSlots {
    void operator()(Slot* slots) const { std::free(slots); }
  };
  std::unique_ptr<Slot[], FreeSlots> slots_{static_cast<Slot*>(std::calloc(kSlots, sizeof(Slot)))};
  // Zeroed bytes are an empty slot.
  static_assert(std::is_trivial_v<LineMemo::Slot>);
};

}  // namespace

bool FilterLine(int n, int startClue, int endClue, std::uint16_t (&allowed)[kMaxBoard]) {
  bool decidedAlive = false;
  if (JudgeDecidedLine(n, startClue, endClue, allowed, decidedAlive)) return decidedAlive;
  static thread_local LineMemo memo;
  LineMemo::Line line{};
  for (int p = 0; p < n; ++p) line.cells[p] = allowed[p];
  line.n = static_cast<std::int8_t>(n);
  line.startClue = static_cast<std::int8_t>(startClue);
  line.endClue = static_cast<std::int8_t>(endClue);
  LineMemo::Slot* const slot = memo.SlotOf(line);
  if (slot == nullptr) return FilterBySets(n, startClue, endClue, allowed);
  if (!slot->known || !(slot->line == line)) {
    slot->alive = FilterBySets(n, startClue, endClue, allowed);
    slot->line = line;
    std::memcpy(slot->filtered, allowed, sizeof slot->filtered);
    slot->known = true;
    return slot->alive;
  }
  for (int p = 0; p < n; ++p) allowed[p] = slot->filtered[p];
  return slot->alive;
}

}  // namespace zig::compose
