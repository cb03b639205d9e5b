// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvani {

// True when `grid` has box_size^4 characters and no digit of the size's
// DigitSet stands twice in a row, column or box. Characters other than
// digits count as empty cells.
bool HasNoConflicts(std::string_view grid, int box_size);

// True when `grid` is a complete solution of its size: every row, column
// and box holds each digit of DigitSet exactly once.
bool IsCompleteValidGrid(std::string_view grid, int box_size);

// What stands twice in a row, column or box of `grid` (box_size^4
// characters; non-digits count as empty), for a message: "has 5 twice in
// row A (A1 and A4)", "has 5 twice in column 3 (A3 and E3)", "has 5 twice
// in one box (A1 and B2)". "" when nothing clashes.
std::string DescribeClash(std::string_view grid, int box_size);

// How many solutions a grid has, as far as the complete search could tell.
enum class Uniqueness {
  kNoSolution,
  kUnique,
  kSeveralSolutions,
  kUnsettled,  // the search gave up before it could tell
};

// The guesses the complete search may make before a check gives up. Far
// more than any 9x9 grid or any puzzle with a single solution needs; a
// 16x16 grid with many givens and several solutions can use it up, in a
// few seconds.
inline constexpr std::int64_t kUniquenessNodeLimit = 5'000'000;

// Counts the solutions of `grid` (a GridString for box_size 3 or 4) with
// the complete search, up to two. A grid that is not a GridString of that
// size has no solution.
Uniqueness CheckUniqueness(std::string_view grid, int box_size);
// The same with a limit of `node_limit` guesses of its own: a quick look
// that may end kUnsettled.
Uniqueness CheckUniqueness(std::string_view grid, int box_size, std::int64_t node_limit);

}  // namespace korvani
