// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/exhaustive_result.h"

namespace korvani {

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

// Whether placing the givens of `grid` (read as for SolveExhaustive), and
// then every cell left with one candidate, again and again, decides every
// cell without a contradiction. The order of the placements does not
// change the answer. False for a grid SolveExhaustive could not read.
bool SolvedByNakedSingles(std::string_view grid, int box_size);

}  // namespace korvani
