// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/random_source.h"

#include <chrono>

namespace korvani {

std::uint64_t RandomSource::ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace korvani
