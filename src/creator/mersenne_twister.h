// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>

namespace korvani {

// The 64-bit Mersenne Twister of the C++ standard library
// (std::mt19937_64), value for value from the same seed, made faster for
// the many short runs of draws the program takes: the state is turned
// over and tempered 312 values at a time, in loops over two values at
// once that the compiler maps onto vector registers.
class MersenneTwister64 {
 public:
  explicit MersenneTwister64(std::uint64_t seed) { Seed(seed); }
  // Starts the sequence of `seed` again, as std::mt19937_64::seed does.
  void Seed(std::uint64_t seed);
  // The next value of the sequence.
  std::uint64_t Next() {
    if (next_ == kStateSize) Refill();
    return tempered_[next_++];
  }

  static constexpr int kStateSize = 312;

 private:
  // Turns the state over and tempers the next 312 values.
  void Refill();

  alignas(16) std::array<std::uint64_t, kStateSize> state_;
  alignas(16) std::array<std::uint64_t, kStateSize> tempered_;
  int next_ = kStateSize;
};

}  // namespace korvani
