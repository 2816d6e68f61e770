#pragma once

// Whole-column work over the candidate words. A column is two blocks of
// eight 16-bit lanes (rows 0..7 and 8..15); the compiler maps each block to
// one vector register where the machine has them and to plain words where
// it does not.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "solver/solve_board.h"

namespace zig {

using Lanes = std::uint16_t __attribute__((vector_size(16)));
using LaneTest = std::int16_t __attribute__((vector_size(16)));  // result of comparing Lanes
inline constexpr int kLaneCount = 8;

inline Lanes LoadLanes(const std::uint16_t* words) {
  Lanes lanes;
  std::memcpy(&lanes, words, sizeof lanes);
  return lanes;
}

inline void StoreLanes(std::uint16_t* words, Lanes lanes) {
  std::memcpy(words, &lanes, sizeof lanes);
}

inline bool AnyLane(Lanes lanes) {
  std::uint64_t words[2];
  std::memcpy(words, &lanes, sizeof words);
  return (words[0] | words[1]) != 0;
}

// All-ones in the lanes where the condition holds.
inline Lanes LanesWhere(LaneTest condition) {
  return reinterpret_cast<Lanes>(condition);
}

// One bit per lane that is not zero: bit i for lane i of low, bit 8 + i for
// lane i of high, so a column's two blocks give one bit per row.
inline unsigned NonZeroLanes(Lanes low, Lanes high) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i lowZero = _mm_cmpeq_epi16(reinterpret_cast<__m128i>(low), zero);
  const __m128i highZero = _mm_cmpeq_epi16(reinterpret_cast<__m128i>(high), zero);
  return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(lowZero, highZero))) & 0xffffu;
#else
  unsigned bits = 0;
  for (int i = 0; i < kLaneCount; ++i) {
    bits |= (low[i] != 0 ? 1u : 0u) << i;
    bits |= (high[i] != 0 ? 1u : 0u) << (kLaneCount + i);
  }
  return bits;
#endif
}

// Lanes holding exactly one bit or none.
inline Lanes AtMostOneBit(Lanes words) {
  return LanesWhere((words & (words - 1)) == 0);
}

// Lanes holding exactly two bits.
inline Lanes ExactlyTwoBits(Lanes words) {
  const Lanes rest = words & (words - 1);
  return LanesWhere(rest != 0) & AtMostOneBit(rest);
}

}  // namespace zig
