// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "creator/generator.h"
#include "creator/grid_check.h"

namespace korvani {
namespace {

constexpr std::string_view kPuzzle9 =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

TEST(ShufflePuzzleTest, KeepsTheCharactersAndLeavesTheArgumentAlone) {
  RandomSource random(7);
  const std::string puzzle(kPuzzle9);
  for (int i = 0; i < 50; ++i) {
    const std::string shuffled = ShufflePuzzle(puzzle, 3, random);
    EXPECT_EQ(Sorted(shuffled), Sorted(puzzle));
    EXPECT_TRUE(HasNoConflicts(shuffled, 3)) << shuffled;
  }
  EXPECT_EQ(puzzle, kPuzzle9);
}

TEST(ShufflePuzzleTest, CompleteGridsOfBothSizesStayValid) {
  RandomSource random(11);
  for (int box_size : {3, 4}) {
    for (std::string_view seed : SeedGrids(box_size)) {
      const std::string shuffled = ShufflePuzzle(seed, box_size, random);
      EXPECT_TRUE(IsCompleteValidGrid(shuffled, box_size)) << shuffled;
      EXPECT_NE(shuffled, seed);  // 40 steps practically never undo themselves
    }
  }
}

// A grid whose digit names the original row (or column) of each cell shows
// where every line went: rows must stay whole, and rows of one band must
// land together in one band. A transposition or a swap across bands breaks
// this although it keeps the grid valid.
TEST(ShufflePuzzleTest, MovesOnlyLinesWithinBandsAndWholeBands) {
  for (int box_size : {3, 4}) {
    const int n = box_size * box_size;
    for (bool by_row : {true, false}) {
      std::string grid(static_cast<std::size_t>(n * n), '0');
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
          grid[static_cast<std::size_t>(r * n + c)] =
              kAllDigits[static_cast<std::size_t>(by_row ? r : c)];
      }
      RandomSource random(static_cast<std::uint64_t>(box_size) * 2 + by_row);
      for (int round = 0; round < 20; ++round) {
        const std::string shuffled = ShufflePuzzle(grid, box_size, random);
        for (int line = 0; line < n; ++line) {
          std::set<char> seen;
          std::set<int> bands;
          for (int t = 0; t < n; ++t) {
            const int cell = by_row ? line * n + t : t * n + line;
            seen.insert(shuffled[static_cast<std::size_t>(cell)]);
          }
          ASSERT_EQ(seen.size(), 1u) << shuffled;
          const int origin = static_cast<int>(kAllDigits.find(*seen.begin()));
          // Lines of one band stay in one band.
          const int first_of_band = (line / box_size) * box_size;
          const int cell0 = by_row ? first_of_band * n : first_of_band;
          const int origin0 =
              static_cast<int>(kAllDigits.find(shuffled[static_cast<std::size_t>(cell0)]));
          EXPECT_EQ(origin / box_size, origin0 / box_size) << shuffled;
        }
      }
    }
  }
}

TEST(ShufflePuzzleTest, SameSeedSameResult) {
  RandomSource a(99);
  RandomSource b(99);
  EXPECT_EQ(ShufflePuzzle(kPuzzle9, 3, a), ShufflePuzzle(kPuzzle9, 3, b));
}

TEST(ShufflePuzzleTest, TextOfTheWrongLengthComesBackUnchanged) {
  RandomSource random(1);
  EXPECT_EQ(ShufflePuzzle("12345", 3, random), "12345");
  EXPECT_EQ(ShufflePuzzle("", 4, random), "");
  EXPECT_EQ(ShufflePuzzle(kPuzzle9, 4, random), kPuzzle9);
}

}  // namespace
}  // namespace korvani
