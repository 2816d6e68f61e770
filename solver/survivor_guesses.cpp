// SPDX-License-Identifier: MIT
#include "solver/survivor_guesses.h"

#include <cstring>
#include <initializer_list>

#include "solver/lanes.h"

namespace zig {

SurvivorGuesses::SurvivorGuesses() {
  std::memset(placedBySurvivor_, 0, sizeof placedBySurvivor_);
  std::memset(lastSurvivor_, 0, sizeof lastSurvivor_);
}

void SurvivorGuesses::StartOuterField() {
  std::memset(placedBySurvivor_, 0, sizeof placedBySurvivor_);
}

void SurvivorGuesses::NoteSurvivor(const SolveGrid& outerField, const SolveGrid& survivor, int n,
                                   int cell, int height) {
  lastSurvivor_[cell] = static_cast<std::int8_t>(height);
  // A survivor that placed its own tower alone (most of them on a field with
  // few clues) leaves no guess that will be asked for: its cell is passed.
  if (survivor.emptyCount == outerField.emptyCount - 1) return;
  // A trial only adds towers, so a cell whose value changed got its tower in
  // the trial. The first survivor to place a cell keeps its guess. The
  // inner trials go through the cells column by column and ask only for the
  // guess of the cell they come to, so the columns before this cell's are
  // passed for good until the next outer field.
  for (int first = cell - cell % kCellStride; first < n * kCellStride; first += kCellStride) {
    const ByteLanes now =
        LoadByteLanes(reinterpret_cast<const std::uint8_t*>(&survivor.value[first]));
    const ByteLanes before =
        LoadByteLanes(reinterpret_cast<const std::uint8_t*>(&outerField.value[first]));
    std::uint8_t* guesses = reinterpret_cast<std::uint8_t*>(&placedBySurvivor_[first]);
    const ByteLanes guessed = LoadByteLanes(guesses);
    const ByteLanes fresh = reinterpret_cast<ByteLanes>((now != before) & (guessed == 0));
    StoreByteLanes(guesses, guessed | (now & fresh));
  }
}

int SurvivorGuesses::FirstHeight(int cell, std::uint16_t candidates) const {
  for (const int height : {placedBySurvivor_[cell], lastSurvivor_[cell]}) {
    if (height > 0 && (candidates & HeightBit(height)) != 0) return height;
  }
  return 0;
}

}  // namespace zig
