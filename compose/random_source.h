// SPDX-License-Identifier: MIT
#pragma once

// Seeded random numbers that come out the same with every standard library:
// the 64-bit Mersenne Twister's output is fixed by the standard, the
// library's distributions are not, so the ranges are drawn here.

#include <cstdint>
#include <random>
#include <utility>

namespace zig::compose {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

  // Uniform in 0..bound-1; bound must be at least 1.
  std::uint64_t Below(std::uint64_t bound) {
    const std::uint64_t span = std::mt19937_64::max() - std::mt19937_64::min();
    // Draws beyond the last whole multiple of bound are drawn again.
    const std::uint64_t usable = span - (span % bound + 1) % bound;
    std::uint64_t draw;
    do {
      draw = engine_() - std::mt19937_64::min();
    } while (draw > usable);
    return draw % bound;
  }

  int Below(int bound) { return static_cast<int>(Below(static_cast<std::uint64_t>(bound))); }

  // True with probability percent / 100.
  bool Percent(int percent) { return Below(100) < percent; }

  // Fisher-Yates.
  template <class T>
  void Shuffle(T* items, int count) {
    for (int i = count - 1; i > 0; --i) std::swap(items[i], items[Below(i + 1)]);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace zig::compose
