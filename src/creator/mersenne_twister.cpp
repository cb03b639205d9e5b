// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/mersenne_twister.h"

#include <cstring>

namespace korvani {
namespace {

// The parameters of std::mt19937_64.
constexpr int kShift = 156;  // m
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31;
constexpr std::uint64_t kLower = ~kUpper;
constexpr std::uint64_t kInitMultiplier = 6364136223846793005ULL;

// Two values in one vector register (SSE2 on every x86-64).
using Two = std::uint64_t __attribute__((vector_size(16)));

Two Load(const std::uint64_t* from) {
  Two v;
  std::memcpy(&v, from, sizeof v);
  return v;
}
void Store(std::uint64_t* to, Two v) { std::memcpy(to, &v, sizeof v); }

// One value of the turned-over state from x[i], x[i + 1] and x[i + m].
template <class T>
T Twist(T here, T next, T far) {
  const T y = (here & kUpper) | (next & kLower);
  return far ^ (y >> 1) ^ ((T{} - (y & 1)) & kMatrix);
}

template <class T>
T Temper(T x) {
  x ^= (x >> 29) & 0x5555555555555555ULL;
  x ^= (x << 17) & 0x71D67FFFEDA60000ULL;
  x ^= (x << 37) & 0xFFF7EEE000000000ULL;
  return x ^ (x >> 43);
}

}  // namespace

void MersenneTwister64::Seed(std::uint64_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kStateSize; ++i) {
    const std::uint64_t previous = state_[static_cast<std::size_t>(i - 1)];
    state_[static_cast<std::size_t>(i)] =
        kInitMultiplier * (previous ^ (previous >> 62)) + static_cast<std::uint64_t>(i);
  }
  next_ = kStateSize;
}

void MersenneTwister64::Refill() {
  std::uint64_t* x = state_.data();
  constexpr int kN = kStateSize;
  // x[i + m] is still the old value for i < n - m, the new one after; the
  // last value reads the new x[0]. Two at a time where whole pairs fit.
  int i = 0;
  for (; i + 2 <= kN - kShift; i += 2) {
    Store(x + i, Twist(Load(x + i), Load(x + i + 1), Load(x + i + kShift)));
  }
  for (; i < kN - kShift; ++i) x[i] = Twist(x[i], x[i + 1], x[i + kShift]);
  for (; i + 2 <= kN - 1; i += 2) {
    Store(x + i, Twist(Load(x + i), Load(x + i + 1), Load(x + i + kShift - kN)));
  }
  for (; i < kN - 1; ++i) x[i] = Twist(x[i], x[i + 1], x[i + kShift - kN]);
  x[kN - 1] = Twist(x[kN - 1], x[0], x[kShift - 1]);
  for (int k = 0; k < kN; k += 2) Store(tempered_.data() + k, Temper(Load(x + k)));
  next_ = 0;
}

}  // namespace korvani
