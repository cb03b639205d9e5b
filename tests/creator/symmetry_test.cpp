// Korvani Sudoku. Licensed under the MIT licence.
// The symmetries of the givens: their orbits, their names, and the shuffle
// that keeps them.
#include "creator/symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "creator/generator.h"
#include "creator/grid_check.h"
#include "creator/shuffle.h"
#include "creator/symmetric_shuffle.h"

namespace korvani {
namespace {

struct OrbitCounts {
  Symmetry symmetry;
  int box_size;
  int singles;
  int pairs;
  int fours;
};

void PrintTo(const OrbitCounts& c, std::ostream* os) {
  *os << SymmetryName(c.symmetry) << " " << c.box_size;
}

class CellOrbitsTest : public ::testing::TestWithParam<OrbitCounts> {};

// Every cell lies in exactly one orbit, every cell of an orbit has that
// same orbit, and the orbits come in the sizes the kind's fixed cells
// give (the middle cell, a middle line, a diagonal).
TEST_P(CellOrbitsTest, SplitTheGridIntoClosedOrbits) {
  const OrbitCounts& c = GetParam();
  const CellOrbits orbits(c.symmetry, c.box_size);
  const int cell_count = c.box_size * c.box_size * c.box_size * c.box_size;
  ASSERT_EQ(orbits.CellCount(), cell_count);
  std::array<int, 5> by_size{};
  for (int cell = 0; cell < cell_count; ++cell) {
    const Orbit& orbit = orbits.Of(cell);
    ASSERT_GE(orbit.size, 1);
    ASSERT_LE(orbit.size, 4);
    for (int i = 0; i < orbit.size; ++i) {
      const Orbit& other = orbits.Of(orbit.cells[static_cast<std::size_t>(i)]);
      ASSERT_EQ(other.size, orbit.size);
      EXPECT_EQ(other.cells, orbit.cells) << "cell " << cell;
    }
    if (orbits.Leads(cell)) ++by_size[static_cast<std::size_t>(orbit.size)];
  }
  EXPECT_EQ(by_size[1], c.singles);
  EXPECT_EQ(by_size[2], c.pairs);
  EXPECT_EQ(by_size[4], c.fours);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CellOrbitsTest,
                         ::testing::Values(OrbitCounts{Symmetry::kNone, 3, 81, 0, 0},
                                           OrbitCounts{Symmetry::kRotate180, 3, 1, 40, 0},
                                           OrbitCounts{Symmetry::kRotate90, 3, 1, 0, 20},
                                           OrbitCounts{Symmetry::kMirror, 3, 9, 36, 0},
                                           OrbitCounts{Symmetry::kFlip, 3, 9, 36, 0},
                                           OrbitCounts{Symmetry::kDiagonal, 3, 9, 36, 0},
                                           OrbitCounts{Symmetry::kAntidiagonal, 3, 9, 36, 0},
                                           OrbitCounts{Symmetry::kRotate180, 4, 0, 128, 0},
                                           OrbitCounts{Symmetry::kRotate90, 4, 0, 0, 64},
                                           OrbitCounts{Symmetry::kMirror, 4, 0, 128, 0},
                                           OrbitCounts{Symmetry::kDiagonal, 4, 16, 120, 0},
                                           OrbitCounts{Symmetry::kAntidiagonal, 4, 16, 120, 0}));

TEST(SymmetryTest, NamesReadBackAndRandomDrawsASymmetricKind) {
  for (int k = 0; k <= static_cast<int>(Symmetry::kRandom); ++k) {
    const auto symmetry = static_cast<Symmetry>(k);
    EXPECT_EQ(SymmetryFromName(SymmetryName(symmetry)), symmetry);
    EXPECT_NE(SymmetryNameList().find(SymmetryName(symmetry)), std::string_view::npos);
  }
  EXPECT_EQ(SymmetryFromName("Rotate180"), Symmetry::kRotate180);
  EXPECT_EQ(SymmetryFromName("rotate"), std::nullopt);
  EXPECT_EQ(SymmetryFromName(""), std::nullopt);

  RandomSource random(5);
  std::set<Symmetry> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(ResolveSymmetry(Symmetry::kRandom, random));
  EXPECT_EQ(drawn, std::set<Symmetry>(kSymmetricKinds.begin(), kSymmetricKinds.end()));
  EXPECT_EQ(ResolveSymmetry(Symmetry::kMirror, random), Symmetry::kMirror);
}

// A published puzzle (the SudoCue file-format page's .sdk example) whose
// givens keep every kind; one given more keeps none.
TEST(SymmetryTest, HasSymmetryLooksAtThePositionsOfTheGivens) {
  const std::string puzzle =
      "2..1.5..3.54...71..1.2.3.8.6.28.73.4.........1.53.98.6.2.7.1.6..81...24.7..4.2..1";
  for (int k = 0; k <= static_cast<int>(Symmetry::kRandom); ++k) {
    EXPECT_TRUE(HasSymmetry(puzzle, static_cast<Symmetry>(k), 3)) << k;
  }
  std::string broken = puzzle;
  broken[1] = '7';
  for (const Symmetry symmetry : kSymmetricKinds) {
    EXPECT_FALSE(HasSymmetry(broken, symmetry, 3)) << SymmetryName(symmetry);
  }
  EXPECT_FALSE(HasSymmetry(broken, Symmetry::kRandom, 3));
  EXPECT_TRUE(HasSymmetry(broken, Symmetry::kNone, 3));
  EXPECT_FALSE(HasSymmetry(puzzle.substr(1), Symmetry::kNone, 3));
}

// A grid whose givens stand on the orbits of `symmetry` that `random`
// picks, each orbit given or empty with even odds.
std::string SymmetricMask(Symmetry symmetry, int box_size, RandomSource& random) {
  const CellOrbits orbits(symmetry, box_size);
  std::string mask(static_cast<std::size_t>(orbits.CellCount()), '0');
  for (int cell = 0; cell < orbits.CellCount(); ++cell) {
    if (!orbits.Leads(cell) || random.Draw() < 0.5) continue;
    const Orbit& orbit = orbits.Of(cell);
    for (int i = 0; i < orbit.size; ++i) mask[static_cast<std::size_t>(orbit.cells[i])] = '1';
  }
  return mask;
}

class SymmetricShuffleTest : public ::testing::TestWithParam<Symmetry> {};

// The shuffle moves the rows and columns of every grid alike, so a
// symmetric pattern stays symmetric and a solution grid stays valid, and
// it still has plenty of outcomes to choose from.
TEST_P(SymmetricShuffleTest, KeepsTheSymmetryAndTheGridValid) {
  const Symmetry symmetry = GetParam();
  for (const int box_size : {3, 4}) {
    SCOPED_TRACE(box_size);
    RandomSource random(17);
    const std::string solution(SeedGrids(box_size)[3]);
    std::set<std::string> outcomes;
    for (int i = 0; i < 60; ++i) {
      const std::string mask = SymmetricMask(symmetry, box_size, random);
      ASSERT_TRUE(HasSymmetry(mask, symmetry, box_size));
      const std::string shuffled = ShuffleKeepingSymmetry(mask, box_size, symmetry, random);
      EXPECT_TRUE(HasSymmetry(shuffled, symmetry, box_size)) << mask << " became " << shuffled;
      EXPECT_EQ(std::ranges::count(shuffled, '1'), std::ranges::count(mask, '1'));
      const std::string grid = ShuffleKeepingSymmetry(solution, box_size, symmetry, random);
      EXPECT_TRUE(IsCompleteValidGrid(grid, box_size)) << grid;
      outcomes.insert(grid);
    }
    EXPECT_GE(outcomes.size(), 30u);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SymmetricShuffleTest, ::testing::ValuesIn(kSymmetricKinds),
                         [](const auto& param_info) {
                           return std::string(SymmetryName(param_info.param));
                         });

TEST(SymmetricShuffleTest, WithoutASymmetryItIsTheDesignedShuffle) {
  const std::string solution(SeedGrids(3)[1]);
  RandomSource a(3);
  RandomSource b(3);
  EXPECT_EQ(ShuffleKeepingSymmetry(solution, 3, Symmetry::kNone, a), ShufflePuzzle(solution, 3, b));
}

}  // namespace
}  // namespace korvani
