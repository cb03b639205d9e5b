// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/shuffle.h"

#include <utility>

namespace korvani {
namespace {

constexpr int kShuffleSteps = 40;

// Exchanges line `a` with line `b`: rows when `rows`, else columns.
void SwapLines(std::string& grid, int grid_size, bool rows, int a, int b) {
  for (int t = 0; t < grid_size; ++t) {
    const int cell_a = rows ? a * grid_size + t : t * grid_size + a;
    const int cell_b = rows ? b * grid_size + t : t * grid_size + b;
    std::swap(grid[static_cast<std::size_t>(cell_a)], grid[static_cast<std::size_t>(cell_b)]);
  }
}

}  // namespace

std::string ShufflePuzzle(std::string_view grid, int box_size, RandomSource& random) {
  std::string copy(grid);
  const int grid_size = box_size * box_size;
  // Anything but a whole grid of this size (a hand-edited book entry, say)
  // cannot be shuffled line by line without reading past its end.
  if (box_size < 2 || copy.size() != static_cast<std::size_t>(grid_size * grid_size)) {
    return copy;
  }
  for (int step = 0; step < kShuffleSteps; ++step) {
    // The order of the draws matters: a fixed seed must give the same grid.
    const bool block_step = random.Draw() > 0.5;
    const bool rows = random.Draw() > 0.5;
    const int e = random.DrawBelow(box_size);
    int f = random.DrawBelow(box_size);
    while (f == e) f = random.DrawBelow(box_size);
    if (block_step) {
      for (int t = 0; t < box_size; ++t) {
        SwapLines(copy, grid_size, rows, e * box_size + t, f * box_size + t);
      }
    } else {
      const int g = random.DrawBelow(box_size);
      SwapLines(copy, grid_size, rows, g * box_size + e, g * box_size + f);
    }
  }
  return copy;
}

}  // namespace korvani
