// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

#include "creator/random_source.h"

namespace korvani {

// An equivalent copy of `grid` (a GridString of box_size^4 characters)
// after 40 random exchanges of lines within a band or stack, or of whole
// bands or stacks. Keeps the givens' count; a valid grid stays valid.
std::string ShufflePuzzle(std::string_view grid, int box_size, RandomSource& random);

// Takes from `random` exactly the draws ShufflePuzzle(grid, box_size,
// random) would take, without making the copy: for a caller that needs
// the random stream to stay where a shuffle leaves it but not the grid.
void SkipShuffle(std::string_view grid, int box_size, RandomSource& random);

}  // namespace korvani
