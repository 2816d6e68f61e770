// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

#include "core/puzzle_state.h"

namespace zig::test {

// PuzzleState has no padding, so two states are equal exactly when their
// bytes are; that compares every field, stored in the file or not.
static_assert(std::has_unique_object_representations_v<PuzzleState>);

inline bool SameState(const PuzzleState& a, const PuzzleState& b) {
  return std::memcmp(&a, &b, sizeof(PuzzleState)) == 0;
}

// A state in which every field holds a value of its own, so that a field read
// from the wrong offset, or left unwritten, shows up.
inline std::unique_ptr<PuzzleState> DistinctState() {
  auto p = std::make_unique<PuzzleState>();
  p->mode = MODE_ANSWERING;
  p->paintPhase = 2;
  p->boardSize = 10;
  p->selectedNumber = 10;
  p->resizePending = 0;
  p->status = STATUS_OTHER_SOLUTION;
  p->historyLength = 123;
  p->clickX = 321;
  p->clickY = -7;
  for (int c = 0; c < kMaxBoard; ++c) {
    for (int r = 0; r < kMaxBoard; ++r) {
      CellRecord& cell = p->cells[c][r];
      cell.value = static_cast<std::int8_t>((c * 5 + r * 7) % 13);
      for (int v = 1; v <= kMaxBoard; ++v)
        cell.excluded(v) = static_cast<std::int8_t>((c + r + v) % 2);
    }
  }
  for (int j = 0; j < kMaxBoard; ++j) {
    p->topLines[j].clue = static_cast<std::int8_t>(j % 13);
    p->bottomLines[j].clue = static_cast<std::int8_t>((j + 3) % 13);
    p->leftLines[j].clue = static_cast<std::int8_t>((j + 6) % 13);
    p->rightLines[j].clue = static_cast<std::int8_t>((12 - j) % 13);
    p->topLines[j].placedCount = static_cast<std::int8_t>(j);
    p->leftLines[j].used(1 + j) = 1;
  }
  for (int i = 0; i < kHistorySize; ++i) {
    p->historyColumn[i] = static_cast<std::int8_t>(i % 12);
    p->historyRow[i] = static_cast<std::int8_t>((i / 12) % 12);
    p->historyPrevious[i] = static_cast<std::int8_t>(i % 13);
  }
  p->emptyCount = 17;
  p->changeCount = 4;
  p->saveSlot1.emptyCount = 9;
  p->saveSlot2.cells[3][4].value = 2;
  return p;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zigguret-io-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The worked example of the puzzle sheet: N = 4 with clues on all sides and
// four towers.
inline PuzzleState WorkedExamplePuzzle() {
  PuzzleState p;
  p.boardSize = 4;
  const int top[] = {2, 1, 0, 2}, bottom[] = {0, 3, 1, 0}, left[] = {2, 0, 1, 0},
            right[] = {0, 1, 3, 0};
  for (int i = 0; i < 4; ++i) {
    p.topLines[i].clue = static_cast<std::int8_t>(top[i]);
    p.bottomLines[i].clue = static_cast<std::int8_t>(bottom[i]);
    p.leftLines[i].clue = static_cast<std::int8_t>(left[i]);
    p.rightLines[i].clue = static_cast<std::int8_t>(right[i]);
  }
  p.cells[0][0].value = 2;
  p.cells[1][0].value = 4;
  p.cells[3][1].value = 4;
  p.cells[2][2].value = 3;
  return p;
}

}  // namespace zig::test
