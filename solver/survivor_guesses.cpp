// SPDX-License-Identifier: MIT
#include "solver/survivor_guesses.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace zig {

SurvivorGuesses::SurvivorGuesses() {
  std::memset(placedBySurvivor_, 0, sizeof placedBySurvivor_);
  std::memset(lastSurvivor_, 0, sizeof lastSurvivor_);
}

void SurvivorGuesses::StartOuterField() {
  std::memset(placedBySurvivor_, 0, sizeof placedBySurvivor_);
}

void SurvivorGuesses::NoteSurvivor(const SolveGrid& outerField, const SolveGrid& survivor, int cell,
                                   int height) {
  lastSurvivor_[cell] = static_cast<std::int8_t>(height);
  // A survivor that placed its own tower alone (most of them on a field with
  // few clues) leaves no guess that will be asked for: its cell is passed.
  if (survivor.emptyCount == outerField.emptyCount - 1) return;
  // A trial only adds towers, so the towers it placed are the bits of the
  // columns' tower indexes that the outer field lacks. Read as words of four
  // columns, bit b of word w is the bit of cell 64 w + b, so most survivors
  // (which place a tower or two) cost a few word compares, not a pass over
  // the field. The first survivor to place a cell keeps its guess. The inner
  // trials go through the cells column by column and ask only for the guess
  // of the cell they come to, so the columns before this cell's are passed
  // for good until the next outer field; columns past N hold no tower.
  static_assert(kCellStride == 16 && kMaxBoard % 4 == 0);
  constexpr int kColumnsPerWord = 4;
  const int firstColumn = cell / kCellStride;
  for (int word = firstColumn / kColumnsPerWord; word < kMaxBoard / kColumnsPerWord; ++word) {
    std::uint64_t now;
    std::uint64_t before;
    std::memcpy(&now, &survivor.towerIndexes[ColumnLine(word * kColumnsPerWord)], sizeof now);
    std::memcpy(&before, &outerField.towerIndexes[ColumnLine(word * kColumnsPerWord)],
                sizeof before);
    std::uint64_t placed = now & ~before;
    const int base = word * kColumnsPerWord * kCellStride;
    if (base < firstColumn * kCellStride) placed &= ~0ull << (firstColumn * kCellStride - base);
    for (; placed != 0; placed &= placed - 1) {
      const int at = base + std::countr_zero(placed);
      if (placedBySurvivor_[at] == 0) placedBySurvivor_[at] = survivor.value[at];
    }
  }
}

int SurvivorGuesses::FirstHeight(int cell, std::uint16_t candidates) const {
  for (const int height : {placedBySurvivor_[cell], lastSurvivor_[cell]}) {
    if (height > 0 && (candidates & HeightBit(height)) != 0) return height;
  }
  return 0;
}

}  // namespace zig
