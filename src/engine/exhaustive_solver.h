// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvani {

// How a search ended.
enum class ExhaustiveStatus {
  kComplete,   // searched as far as asked: `solutions` is exact up to the limit
  kNodeLimit,  // gave up after the node limit; `solutions` is a lower bound
  kBadGrid,    // the grid text or box size was not understood; nothing searched
};

struct ExhaustiveResult {
  ExhaustiveStatus status = ExhaustiveStatus::kComplete;
  // Solutions found, never more than the limit: with the default limit of
  // 2, 0 means none, 1 unique and 2 "two or more".
  int solutions = 0;
  // The first solution found as a GridString (digits of DigitSet); empty
  // when none was found.
  std::string solution;
  // Guesses made (one per branch tried), for callers that tune limits.
  std::int64_t nodes = 0;
};

// Solves `grid` completely, independent of the human techniques: a
// GridString of box_size^4 characters, a digit of "123456789ABCDEFG" cut to
// the grid size for a given, "0" or "." for an empty cell. `box_size` is 3
// (9x9) or 4 (16x16); anything else, or a grid of the wrong length or with
// another character, gives kBadGrid. Givens that clash give 0 solutions at
// once. The search stops after `limit` solutions (values below 1 count as
// 1) or, when `node_limit` is positive, after that many guesses, which is
// reported as kNodeLimit rather than as an answer. 9x9 grids take
// milliseconds at most in practice, but a 16x16 grid with about 70-90
// givens and several solutions can need millions of guesses: pass a node
// limit wherever a user waits. Memory is bounded by the cell count; there
// is no recursion.
ExhaustiveResult SolveExhaustive(std::string_view grid, int box_size, int limit = 2,
                                 std::int64_t node_limit = 0);

}  // namespace korvani
