// SPDX-License-Identifier: MIT
#include "compose/latin_walk.h"

#include <memory>

namespace zig::compose {
namespace {

// Moves per cell of the cube for a square that has forgotten where it
// started; the chain mixes within a few times n^3 moves.
constexpr int kMixingMovesPerCell = 4;

// cube[row][column][height] is 1 where the cell holds the height, 0 where
// not; an improper cube has one entry -1.
class Cube {
 public:
  explicit Cube(const Field& square) : n_(square.n) {
    for (int r = 0; r < n_; ++r) {
      for (int c = 0; c < n_; ++c) at_[r][c][square.height[c][r] - 1] = 1;
    }
  }

  void Walk(RandomSource& random, int moves) {
    for (int move = 0; move < moves || improper_; ++move) Move(random);
  }

  void WriteTo(Field& square) const {
    for (int r = 0; r < n_; ++r) {
      for (int c = 0; c < n_; ++c) {
        for (int h = 0; h < n_; ++h) {
          if (at_[r][c][h] == 1) square.height[c][r] = static_cast<std::int8_t>(h + 1);
        }
      }
    }
  }

 private:
  void Move(RandomSource& random) {
    int r, c, h, r1, c1, h1;
    if (improper_) {
      r = badRow_;
      c = badColumn_;
      h = badHeight_;
      // Each line through the -1 entry holds two 1s; either will do.
      r1 = PickRow(random, c, h);
      c1 = PickColumn(random, r, h);
      h1 = PickHeight(random, r, c);
    } else {
      do {
        r = random.Below(n_);
        c = random.Below(n_);
        h = random.Below(n_);
      } while (at_[r][c][h] != 0);
      r1 = PickRow(random, c, h);
      c1 = PickColumn(random, r, h);
      h1 = PickHeight(random, r, c);
    }
    ++at_[r][c][h];
    ++at_[r][c1][h1];
    ++at_[r1][c][h1];
    ++at_[r1][c1][h];
    --at_[r][c1][h];
    --at_[r][c][h1];
    --at_[r1][c][h];
    --at_[r1][c1][h1];
    improper_ = at_[r1][c1][h1] < 0;
    if (improper_) {
      badRow_ = r1;
      badColumn_ = c1;
      badHeight_ = h1;
    }
  }

  // A row (column, height) where the line through the other two holds a 1:
  // the only one in a proper cube, one of two at the improper entry.
  int PickRow(RandomSource& random, int c, int h) {
    int found[2];
    int count = 0;
    for (int r = 0; r < n_ && count < 2; ++r) {
      if (at_[r][c][h] == 1) found[count++] = r;
    }
    return count == 1 ? found[0] : found[random.Below(count)];
  }
  int PickColumn(RandomSource& random, int r, int h) {
    int found[2];
    int count = 0;
    for (int c = 0; c < n_ && count < 2; ++c) {
      if (at_[r][c][h] == 1) found[count++] = c;
    }
    return count == 1 ? found[0] : found[random.Below(count)];
  }
  int PickHeight(RandomSource& random, int r, int c) {
    int found[2];
    int count = 0;
    for (int h = 0; h < n_ && count < 2; ++h) {
      if (at_[r][c][h] == 1) found[count++] = h;
    }
    return count == 1 ? found[0] : found[random.Below(count)];
  }

  int n_;
  std::int8_t at_[kMaxBoard][kMaxBoard][kMaxBoard] = {};
  bool improper_ = false;
  int badRow_ = 0, badColumn_ = 0, badHeight_ = 0;
};

}  // namespace

void JacobsonMatthewsWalk(Field& square, RandomSource& random, int moves) {
  if (square.n < 2) return;
  auto cube = std::make_unique<Cube>(square);
  cube->Walk(random, moves);
  cube->WriteTo(square);
}

Field UniformSquare(int n, RandomSource& random) {
  Field square = CyclicSquare(n);
  JacobsonMatthewsWalk(square, random, kMixingMovesPerCell * n * n * n);
  return square;
}

Field CyclicSquare(int n) {
  Field square;
  square.n = n;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) square.height[c][r] = static_cast<std::int8_t>((c + r) % n + 1);
  }
  return square;
}

}  // namespace zig::compose
