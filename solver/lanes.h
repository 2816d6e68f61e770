// SPDX-License-Identifier: MIT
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

// Sixteen byte lanes, one per row of a column (or one per line of a count).
using ByteLanes = std::uint8_t __attribute__((vector_size(16)));

inline ByteLanes LoadByteLanes(const std::uint8_t* bytes) {
  ByteLanes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

inline void StoreByteLanes(std::uint8_t* bytes, ByteLanes lanes) {
  std::memcpy(bytes, &lanes, sizeof lanes);
}

// A column's two blocks of conditions as one byte lane per row: 0xff where
// the condition holds.
inline ByteLanes ByteFlags(LaneTest low, LaneTest high) {
#if defined(__SSE2__)
  return reinterpret_cast<ByteLanes>(
      _mm_packs_epi16(reinterpret_cast<__m128i>(low), reinterpret_cast<__m128i>(high)));
#else
  using HalfBytes = std::int8_t __attribute__((vector_size(8)));
  const HalfBytes lowBytes = __builtin_convertvector(low, HalfBytes);
  const HalfBytes highBytes = __builtin_convertvector(high, HalfBytes);
  return reinterpret_cast<ByteLanes>(__builtin_shufflevector(lowBytes, highBytes, 0, 1, 2, 3, 4, 5,
                                                             6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
#endif
}

// One bit per byte lane that holds 0xff (bit i for lane i).
inline unsigned FlagBits(ByteLanes flags) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(flags)));
#else
  unsigned bits = 0;
  for (int i = 0; i < 16; ++i) bits |= (flags[i] != 0 ? 1u : 0u) << i;
  return bits;
#endif
}

// One bit per lane that is not zero: bit i for lane i of low, bit 8 + i for
// lane i of high, so a column's two blocks give one bit per row.
inline unsigned NonZeroLanes(Lanes low, Lanes high) {
  return FlagBits(ByteFlags(low != 0, high != 0));
}

// A column's or a row's words, lane i for position i; the lanes beyond the
// field hold kFilled.
struct LineLanes {
  Lanes low;
  Lanes high;
};

inline LineLanes LoadColumnLanes(const std::uint16_t* column) {
  return {LoadLanes(column), LoadLanes(column + kLaneCount)};
}

// A row's first eight words (columns 0..7), which lie kCellStride apart:
// the whole row on a field of at most eight.
inline Lanes LoadRowLowLanes(const std::uint16_t* row) {
  return Lanes{row[0 * kCellStride], row[1 * kCellStride], row[2 * kCellStride],
               row[3 * kCellStride], row[4 * kCellStride], row[5 * kCellStride],
               row[6 * kCellStride], row[7 * kCellStride]};
}

// A row's words; the four lanes past column 11 are padding.
inline LineLanes LoadRowLanes(const std::uint16_t* row) {
  const Lanes low = LoadRowLowLanes(row);
  const Lanes high = {row[8 * kCellStride],
                      row[9 * kCellStride],
                      row[10 * kCellStride],
                      row[11 * kCellStride],
                      kFilled,
                      kFilled,
                      kFilled,
                      kFilled};
  return {low, high};
}

// A field of at most seven holds its heights in bits 0..6 of a word: a
// column's and a row's words as one block of byte lanes, the column's rows
// in lanes 0..7 and the row's columns in lanes 8..15, kFilled turned into
// bit 7 so that a byte holds as many bits as its word.
inline ByteLanes CrossBytes(Lanes column, Lanes row) {
  const Lanes columnBytes = (column | (column >> 8)) & 0x00ff;
  const Lanes rowBytes = (row | (row >> 8)) & 0x00ff;
#if defined(__SSE2__)
  return reinterpret_cast<ByteLanes>(_mm_packus_epi16(reinterpret_cast<__m128i>(columnBytes),
                                                      reinterpret_cast<__m128i>(rowBytes)));
#else
  using HalfBytes = std::uint8_t __attribute__((vector_size(8)));
  const HalfBytes low = __builtin_convertvector(columnBytes, HalfBytes);
  const HalfBytes high = __builtin_convertvector(rowBytes, HalfBytes);
  return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
#endif
}

// The low eight / high eight byte lanes moved to lanes 0..7, the rest zero.
inline ByteLanes LowBytes(ByteLanes lanes) {
  constexpr std::uint8_t kAll = 0xff;
  return lanes & ByteLanes{kAll, kAll, kAll, kAll, kAll, kAll, kAll, kAll};
}
inline ByteLanes HighBytes(ByteLanes lanes) {
  return __builtin_shufflevector(lanes, ByteLanes{}, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 16, 16,
                                 16, 16, 16, 16);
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

// A line's first eight towers' heights (grid.value from its first cell), 0
// where empty: the whole line on a field of at most eight. A row's lie
// kCellStride apart.
inline LaneTest FirstEightValues(const std::int8_t* values, bool isColumn) {
  if (isColumn) {
    using EightBytes = std::int8_t __attribute__((vector_size(8)));
    EightBytes bytes;
    std::memcpy(&bytes, values, sizeof bytes);
    return __builtin_convertvector(bytes, LaneTest);
  }
  return LaneTest{values[0 * kCellStride], values[1 * kCellStride], values[2 * kCellStride],
                  values[3 * kCellStride], values[4 * kCellStride], values[5 * kCellStride],
                  values[6 * kCellStride], values[7 * kCellStride]};
}

}  // namespace zig
