// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/exhaustive_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/corpus.h"
#include "support/grid_checks.h"

namespace korvani {
namespace {

using testing::CorpusGrids;
using testing::IsSolutionOf;

// Every published 9x9 set of the corpus has one solution per puzzle; the
// search must find it and prove it alone, whatever path its rules take.
TEST(ExhaustiveSolverTest, Solves9x9CorpusFilesUniquely) {
  for (const char* file : {"norvig_top95_9x9.txt", "17clue_every10th_9x9.txt",
                           "magictour_top1465_9x9.txt", "forum_hardest_1106_9x9.txt"}) {
    const auto puzzles = CorpusGrids(file);
    ASSERT_FALSE(puzzles.empty()) << file;
    for (const auto& puzzle : puzzles) {
      SCOPED_TRACE(puzzle);
      const ExhaustiveResult result = SolveExhaustive(puzzle, 3);
      ASSERT_EQ(result.status, ExhaustiveStatus::kComplete);
      ASSERT_EQ(result.solutions, 1);
      ASSERT_TRUE(IsSolutionOf(result.solution, puzzle, 3));
    }
  }
}

TEST(ExhaustiveSolverTest, SolvesJanko16x16Uniquely) {
  const auto puzzles = CorpusGrids("gecode_janko_16x16.txt");
  ASSERT_EQ(puzzles.size(), 55u);
  for (const auto& puzzle : puzzles) {
    SCOPED_TRACE(puzzle);
    const ExhaustiveResult result = SolveExhaustive(puzzle, 4);
    EXPECT_EQ(result.status, ExhaustiveStatus::kComplete);
    EXPECT_EQ(result.solutions, 1);
    EXPECT_TRUE(IsSolutionOf(result.solution, puzzle, 4));
  }
}

// Four cells in two boxes holding a b / b a can swap their digits, so
// emptying them leaves exactly two solutions.
std::string WithDeadlyRectangleEmptied(std::string grid) {
  for (int r1 = 0; r1 < 9; ++r1) {
    for (int r2 = r1 + 1; r2 < 9; ++r2) {
      for (int c1 = 0; c1 < 9; ++c1) {
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          const bool two_boxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
          const char a = grid[r1 * 9 + c1];
          const char b = grid[r1 * 9 + c2];
          if (two_boxes && grid[r2 * 9 + c2] == a && grid[r2 * 9 + c1] == b) {
            for (int cell : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}) grid[cell] = '0';
            return grid;
          }
        }
      }
    }
  }
  return {};
}

TEST(ExhaustiveSolverTest, CountsSolutionsUpToTheLimit) {
  const std::string puzzle = CorpusGrids("norvig_top95_9x9.txt").front();
  const std::string solution = SolveExhaustive(puzzle, 3).solution;
  const std::string two = WithDeadlyRectangleEmptied(solution);
  ASSERT_FALSE(two.empty());
  EXPECT_EQ(SolveExhaustive(two, 3).solutions, 2);
  EXPECT_EQ(SolveExhaustive(two, 3, 10).solutions, 2);
  EXPECT_EQ(SolveExhaustive(two, 3, 1).solutions, 1);
  EXPECT_EQ(SolveExhaustive(two, 3, 0).solutions, 1);

  const ExhaustiveResult full = SolveExhaustive(solution, 3);
  EXPECT_EQ(full.solutions, 1);
  EXPECT_EQ(full.solution, solution);

  for (int box : {3, 4}) {
    SCOPED_TRACE(box);
    const std::string empty(box * box * box * box, '0');
    const ExhaustiveResult result = SolveExhaustive(empty, box, 2, 1'000'000);
    EXPECT_EQ(result.status, ExhaustiveStatus::kComplete);
    EXPECT_EQ(result.solutions, 2);
    EXPECT_TRUE(IsSolutionOf(result.solution, empty, box));
  }
}

// Counts the solutions of a 9x9 grid up to `limit` the plain way: every
// candidate of the first empty cell in turn.
int CountByHand(std::string& grid, int limit) {
  const auto empty = grid.find('0');
  if (empty == std::string::npos) return 1;
  const int row = static_cast<int>(empty) / 9;
  const int column = static_cast<int>(empty) % 9;
  int count = 0;
  for (char digit = '1'; digit <= '9' && count < limit; ++digit) {
    bool free = true;
    for (int k = 0; k < 9 && free; ++k) {
      const int box_cell = (row / 3 * 3 + k / 3) * 9 + column / 3 * 3 + k % 3;
      free = grid[row * 9 + k] != digit && grid[k * 9 + column] != digit && grid[box_cell] != digit;
    }
    if (!free) continue;
    grid[empty] = digit;
    count += CountByHand(grid, limit - count);
    grid[empty] = '0';
  }
  return count;
}

// Grids with a few to a few hundred solutions: the search must find every
// one of them, so no rule may take a candidate that some solution uses.
TEST(ExhaustiveSolverTest, CountsEverySolutionOfLooseGrids) {
  const auto puzzles = CorpusGrids("norvig_top95_9x9.txt");
  ASSERT_GE(puzzles.size(), 30u);
  int several = 0;
  for (std::size_t i = 0; i < 30; ++i) {
    // The solution without three of its digits and without every seventh
    // cell or so: 6 to 120 solutions each.
    std::string grid = SolveExhaustive(puzzles[i], 3).solution;
    ASSERT_EQ(grid.size(), 81u);
    for (std::size_t cell = 0; cell < 81; ++cell) {
      const int digit = grid[cell] - '1';
      if ((digit + static_cast<int>(i)) % 9 < 3 || (cell * 5 + i) % 7 == 0) grid[cell] = '0';
    }
    SCOPED_TRACE(grid);
    std::string scratch = grid;
    const int expected = CountByHand(scratch, 1000);
    const ExhaustiveResult result = SolveExhaustive(grid, 3, 1000);
    EXPECT_EQ(result.solutions, expected);
    EXPECT_TRUE(IsSolutionOf(result.solution, grid, 3));
    several += expected > 1 ? 1 : 0;
  }
  EXPECT_GE(several, 20);
}

TEST(ExhaustiveSolverTest, ContradictionsGiveNoSolution) {
  std::string grid(81, '.');
  struct Case {
    const char* name;
    std::vector<std::pair<int, char>> givens;
  };
  const Case cases[] = {
      {"same row", {{0, '5'}, {8, '5'}}},
      {"same column", {{4, '7'}, {76, '7'}}},
      {"same box", {{0, '1'}, {20, '1'}}},
      // No two givens clash, but cell 0 has no digit left.
      {"cell without candidates",
       {{1, '1'},
        {2, '2'},
        {9, '3'},
        {18, '4'},
        {27, '5'},
        {36, '6'},
        {45, '7'},
        {54, '8'},
        {3, '9'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string puzzle = grid;
    for (const auto& [cell, digit] : c.givens) puzzle[cell] = digit;
    const ExhaustiveResult result = SolveExhaustive(puzzle, 3);
    EXPECT_EQ(result.status, ExhaustiveStatus::kComplete);
    EXPECT_EQ(result.solutions, 0);
    EXPECT_EQ(result.solution, "");
    EXPECT_EQ(result.nodes, 0);
  }
}

TEST(ExhaustiveSolverTest, RejectsGridsItCannotRead) {
  const std::string nine(81, '0');
  EXPECT_EQ(SolveExhaustive(nine.substr(1), 3).status, ExhaustiveStatus::kBadGrid);
  EXPECT_EQ(SolveExhaustive(nine, 4).status, ExhaustiveStatus::kBadGrid);
  EXPECT_EQ(SolveExhaustive(nine, 2).status, ExhaustiveStatus::kBadGrid);
  EXPECT_EQ(SolveExhaustive("A" + nine.substr(1), 3).status, ExhaustiveStatus::kBadGrid);
  EXPECT_EQ(SolveExhaustive(std::string(255, '0') + "a", 4).status, ExhaustiveStatus::kBadGrid);
  // A bad character after a clash is still reported as a bad grid.
  EXPECT_EQ(SolveExhaustive("11" + std::string(78, '0') + "x", 3).status,
            ExhaustiveStatus::kBadGrid);
}

// A 16x16 grid of 75 givens kept from a solution, with many solutions. A
// search that always tries the same alternatives first lost itself here in
// a subtree without any solution for millions of guesses.
TEST(ExhaustiveSolverTest, SparseSixteenFindsTwoSolutionsWithinFewGuesses) {
  const std::string grid =
      "00030C000E0B0950100008000000C4GD00000B0900C0A30700A0E0D4039700B0010000000000G000700A000DG0B"
      "0000000000000000CE80064000F825100000CC00020000B0D9E6000000700000800CG0B6109FE0C007000G00000"
      "000000000000159D0BC0000030A000843C900G051000205GEFB00000000900016000D00G20";
  ASSERT_EQ(grid.size(), 256u);
  const ExhaustiveResult result = SolveExhaustive(grid, 4, 2, 300'000);
  EXPECT_EQ(result.status, ExhaustiveStatus::kComplete);
  EXPECT_EQ(result.solutions, 2);
  EXPECT_TRUE(IsSolutionOf(result.solution, grid, 4));
  // Counting further still stops at the limit asked for.
  const ExhaustiveResult more = SolveExhaustive(grid, 4, 5, 300'000);
  EXPECT_EQ(more.solutions, 5);
}

TEST(ExhaustiveSolverTest, NodeLimitEndsTheSearchAsItsOwnResult) {
  // The hardest of Norvig's list needs many guesses.
  const auto puzzles = CorpusGrids("norvig_hardest_9x9.txt");
  int limited = 0;
  for (const auto& puzzle : puzzles) {
    const ExhaustiveResult result = SolveExhaustive(puzzle, 3, 2, 1);
    EXPECT_LE(result.nodes, 1);
    if (result.status == ExhaustiveStatus::kNodeLimit) {
      ++limited;
      EXPECT_LE(result.solutions, 1);
    }
  }
  EXPECT_GT(limited, 0);
  // A 16x16 grid with few givens still ends within the limit.
  std::string sparse(256, '0');
  sparse[0] = '1';
  sparse[17] = '2';
  sparse[255] = 'G';
  const ExhaustiveResult result = SolveExhaustive(sparse, 4, 2, 50'000);
  EXPECT_NE(result.status, ExhaustiveStatus::kBadGrid);
  EXPECT_LE(result.nodes, 50'000);
}

}  // namespace
}  // namespace korvani
