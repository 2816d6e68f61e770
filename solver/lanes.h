#pragma once

// Whole-column tests over the candidate words. A column is two blocks of
// eight 16-bit lanes (rows 0..7 and 8..15); the compiler maps each block to
// one vector register where the machine has them and to plain words where
// it does not.

#include <cstdint>
#include <cstring>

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

inline bool AnyLane(Lanes lanes) {
  std::uint64_t words[2];
  std::memcpy(words, &lanes, sizeof words);
  return (words[0] | words[1]) != 0;
}

// All-ones in the lanes where the condition holds.
inline Lanes LanesWhere(LaneTest condition) {
  return reinterpret_cast<Lanes>(condition);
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
