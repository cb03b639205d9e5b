// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/grid_check.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "creator/generator.h"

namespace korvani {
namespace {

TEST(GridCheckTest, EverySeedGridIsACompleteValidGrid) {
  EXPECT_EQ(SeedGrids(3)[0],
            "147398256682475193539612748378249561915867324264531987796154832853726419421983675");
  EXPECT_EQ(SeedGrids(4)[0].substr(0, 32), "7F3D9B51C8A426EGEBC9F4362DG1578A");
  for (int box_size : {3, 4}) {
    const auto& seeds = SeedGrids(box_size);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      EXPECT_TRUE(IsCompleteValidGrid(seeds[i], box_size)) << "size " << box_size << " seed " << i;
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(seeds[i], seeds[j]) << i << " " << j;
    }
  }
}

TEST(GridCheckTest, ValidityCatchesEachKindOfRepeat) {
  const std::string seed(SeedGrids(3)[0]);
  EXPECT_TRUE(IsCompleteValidGrid(seed, 3));
  EXPECT_FALSE(IsCompleteValidGrid(seed, 4));
  std::string holed = seed;
  holed[40] = '0';
  EXPECT_TRUE(HasNoConflicts(holed, 3));
  EXPECT_FALSE(IsCompleteValidGrid(holed, 3));
  // Swapping two cells of a row keeps the row whole but breaks columns.
  std::string swapped = seed;
  std::swap(swapped[0], swapped[1]);
  EXPECT_FALSE(HasNoConflicts(swapped, 3));
  // Two rows of different bands exchanged keep rows and columns but not boxes.
  std::string rows = seed;
  std::swap_ranges(rows.begin(), rows.begin() + 9, rows.begin() + 27);
  EXPECT_FALSE(IsCompleteValidGrid(rows, 3));
}

TEST(GridCheckTest, AClashNamesTheDigitTheUnitAndBothCells) {
  const std::string empty9(81, '0');
  auto with = [](std::string grid, std::initializer_list<std::pair<int, char>> cells) {
    for (const auto& [cell, digit] : cells) grid[static_cast<std::size_t>(cell)] = digit;
    return grid;
  };
  struct Case {
    std::string grid;
    int box_size;
    std::string clash;
  } cases[] = {
      {with(empty9, {{0, '5'}, {3, '5'}}), 3, "has 5 twice in row A (A1 and A4)"},
      {with(empty9, {{2, '7'}, {38, '7'}}), 3, "has 7 twice in column 3 (A3 and E3)"},
      {with(empty9, {{30, '9'}, {50, '9'}}), 3, "has 9 twice in one box (D4 and F6)"},
      {with(std::string(256, '0'), {{255, 'G'}, {240, 'G'}}), 4,
       "has G twice in row P (P1 and P16)"},
      {std::string(SeedGrids(3)[0]), 3, ""},
      {empty9, 3, ""},
      {empty9, 4, ""},  // the wrong size for the box: nothing to describe
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeClash(c.grid, c.box_size), c.clash) << c.grid;
    EXPECT_EQ(HasNoConflicts(c.grid, c.box_size),
              c.clash.empty() && c.grid.size() == static_cast<std::size_t>(c.box_size) *
                                                      c.box_size * c.box_size * c.box_size);
  }
}

TEST(GridCheckTest, UniquenessTellsNoneOneOrSeveral) {
  std::string unique(SeedGrids(3)[0]);
  unique[0] = unique[40] = unique[80] = '0';
  std::string none(81, '0');
  none.replace(0, 8, "12345678");
  none[17] = '9';  // A9 can hold nothing but 9, which column 9 already has
  struct Case {
    std::string grid;
    int box_size;
    Uniqueness expected;
  } cases[] = {
      {unique, 3, Uniqueness::kUnique},
      {std::string(SeedGrids(3)[0]), 3, Uniqueness::kUnique},
      {std::string(81, '0'), 3, Uniqueness::kSeveralSolutions},
      {std::string(256, '0'), 4, Uniqueness::kSeveralSolutions},
      {none, 3, Uniqueness::kNoSolution},
      {"11" + std::string(79, '0'), 3, Uniqueness::kNoSolution},
      {"123", 3, Uniqueness::kNoSolution},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckUniqueness(c.grid, c.box_size), c.expected) << c.grid;
}

}  // namespace
}  // namespace korvani
