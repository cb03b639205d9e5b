// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/mersenne_twister.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace korvani {
namespace {

// Seeded outputs (grades, puzzles, books) depend on every draw, so the
// sequence must be the standard one, across many refills and after a new
// seed in the middle of a block.
TEST(MersenneTwisterTest, GivesTheStandardSequence) {
  for (const std::uint64_t seed :
       {std::uint64_t{0}, std::uint64_t{5489}, std::uint64_t{20261214}, ~std::uint64_t{0}}) {
    SCOPED_TRACE(seed);
    std::mt19937_64 standard(seed);
    MersenneTwister64 ours(seed);
    for (int i = 0; i < 3 * MersenneTwister64::kStateSize + 5; ++i) {
      ASSERT_EQ(ours.Next(), standard()) << "value " << i;
    }
    standard.seed(seed ^ 0x9E3779B97F4A7C15ULL);
    ours.Seed(seed ^ 0x9E3779B97F4A7C15ULL);
    for (int i = 0; i < MersenneTwister64::kStateSize + 1; ++i) {
      ASSERT_EQ(ours.Next(), standard()) << "value " << i << " after seeding again";
    }
  }
}

}  // namespace
}  // namespace korvani
