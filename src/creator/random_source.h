// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>

#include "creator/mersenne_twister.h"

namespace korvani {

// The program's one source of random draws: uniform numbers in [0, 1).
// Seeded once (from the clock at start-up, or with a fixed seed in tests
// and on the command line) and then passed to whoever draws.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  // A seed taken from the clock.
  static std::uint64_t ClockSeed();
  // The seed of item `index` of a run seeded with `run_seed`: each item of
  // a batch (a puzzle to make, a grid to grade) draws from a stream of its
  // own, so that its draws do not depend on which items came before it or
  // on how the run was split among threads or machines. Different indexes
  // of one run give unrelated streams.
  static std::uint64_t StreamSeed(std::uint64_t run_seed, std::uint64_t index);
  void Seed(std::uint64_t seed) { engine_.Seed(seed); }
  // A uniform number in [0, 1), never 1.
  double Draw() { return static_cast<double>(engine_.Next() >> 11) * 0x1.0p-53; }
  // The whole part of a draw times n, lowered to n - 1 should it reach n.
  int DrawBelow(int n) {
    int v = static_cast<int>(Draw() * n);
    return v >= n ? n - 1 : v;
  }

 private:
  // The draws of std::mt19937_64: seeded outputs must never change.
  MersenneTwister64 engine_;
};

}  // namespace korvani
