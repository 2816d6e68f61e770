#include "compose/line_filter.h"

#include <bit>

namespace zig::compose {
namespace {

// Sets of seen-tower counts, bit k for k towers seen.
using Counts = std::uint16_t;
constexpr Counts kAnyCount = 0x1fff;

// Heights in bits 0..n-2 of a candidate word, the ones below N.
inline unsigned Below(std::uint16_t word, int n) {
  return word & ((1u << (n - 1)) - 1u);
}

// reach[p][m]: counts of towers seen over the first p cells, all below N,
// the tallest of them m (0 before any).
void Reach(int n, const std::uint16_t* allowed, Counts (&reach)[kMaxBoard + 1][kMaxBoard]) {
  for (auto& row : reach) {
    for (Counts& counts : row) counts = 0;
  }
  reach[0][0] = 1;
  for (int p = 0; p < n; ++p) {
    const unsigned lower = Below(allowed[p], n);
    for (int m = 0; m < n; ++m) {
      const Counts here = reach[p][m];
      if (here == 0) continue;
      // A height up to m stays hidden; a taller one is seen and leads.
      if (lower & ((1u << m) - 1u)) reach[p + 1][m] |= here;
      for (unsigned taller = lower >> m; taller != 0; taller &= taller - 1) {
        const int u = m + std::countr_zero(taller) + 1;
        reach[p + 1][u] |= static_cast<Counts>(here << 1);
      }
    }
  }
}

bool AnyWith(const Counts (&row)[kMaxBoard], int n, int clue) {
  const Counts wanted = clue > 0 ? static_cast<Counts>(1u << (clue - 1)) : kAnyCount;
  for (int m = 0; m < n; ++m) {
    if (row[m] & wanted) return true;
  }
  return false;
}

// Marks in support[] what the line allows for N and for the cells in front
// of N; the cells behind N are marked by the same work on the reversed line.
void SupportFront(int n, int startClue, int endClue, const std::uint16_t* forward,
                  const std::uint16_t* backward, std::uint16_t* support) {
  Counts ahead[kMaxBoard + 1][kMaxBoard];
  Counts behind[kMaxBoard + 1][kMaxBoard];
  Reach(n, forward, ahead);
  Reach(n, backward, behind);
  const std::uint16_t tallest = static_cast<std::uint16_t>(1u << (n - 1));

  // N fits at p when the cells in front show startClue - 1 towers and the
  // cells behind endClue - 1.
  bool fits[kMaxBoard];
  for (int p = 0; p < n; ++p) {
    fits[p] = (forward[p] & tallest) && AnyWith(ahead[p], n, startClue) &&
              AnyWith(behind[n - 1 - p], n, endClue);
    if (fits[p]) support[p] |= tallest;
  }

  // finish[p][m]: counts k for which the cells from p on can complete the
  // front part, from a tallest m with k towers seen, and then hold N.
  Counts finish[kMaxBoard + 1][kMaxBoard] = {};
  const Counts atN = startClue > 0 ? static_cast<Counts>(1u << (startClue - 1)) : kAnyCount;
  for (int p = n - 1; p >= 0; --p) {
    const unsigned lower = Below(forward[p], n);
    for (int m = 0; m < n; ++m) {
      Counts counts = fits[p] ? atN : 0;
      if (lower & ((1u << m) - 1u)) counts |= finish[p + 1][m];
      for (unsigned taller = lower >> m; taller != 0; taller &= taller - 1) {
        const int u = m + std::countr_zero(taller) + 1;
        counts |= static_cast<Counts>(finish[p + 1][u] >> 1);
      }
      finish[p][m] = counts;
    }
  }

  for (int i = 0; i < n; ++i) {
    for (unsigned rest = Below(forward[i], n); rest != 0; rest &= rest - 1) {
      const int v = std::countr_zero(rest) + 1;
      for (int m = 0; m < n; ++m) {
        const Counts from = ahead[i][m];
        if (from == 0) continue;
        const Counts next = v > m ? static_cast<Counts>(finish[i + 1][v] >> 1) : finish[i + 1][m];
        if (from & next) {
          support[i] |= static_cast<std::uint16_t>(1u << (v - 1));
          break;
        }
      }
    }
  }
}

}  // namespace

bool FilterLine(int n, int startClue, int endClue, std::uint16_t (&allowed)[kMaxBoard]) {
  std::uint16_t reversed[kMaxBoard] = {};
  for (int p = 0; p < n; ++p) reversed[p] = allowed[n - 1 - p];
  std::uint16_t support[kMaxBoard] = {};
  std::uint16_t supportReversed[kMaxBoard] = {};
  SupportFront(n, startClue, endClue, allowed, reversed, support);
  SupportFront(n, endClue, startClue, reversed, allowed, supportReversed);
  bool alive = true;
  for (int p = 0; p < n; ++p) {
    allowed[p] &= support[p] | supportReversed[n - 1 - p];
    if (allowed[p] == 0) alive = false;
  }
  return alive;
}

}  // namespace zig::compose
