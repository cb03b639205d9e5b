// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/random_source.h"

#include <chrono>

namespace korvani {

std::uint64_t RandomSource::ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

namespace {

// SplitMix64's finaliser: neighbouring inputs give unrelated outputs, which
// the Mersenne Twister's seeding alone does not promise.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

std::uint64_t RandomSource::StreamSeed(std::uint64_t run_seed, std::uint64_t index) {
  return Mix(Mix(run_seed) + index);
}

}  // namespace korvani
