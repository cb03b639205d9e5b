// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/shuffle.h"

#include <array>
#include <numeric>
#include <utility>

namespace korvani {
namespace {

constexpr int kShuffleSteps = 40;
// Far beyond the two sizes the program knows (9 and 16 lines).
constexpr int kMaxLines = 64;

using LineOrder = std::array<int, kMaxLines>;

// Anything but a whole grid of this size (a hand-edited book entry, say)
// cannot be shuffled line by line without reading past its end.
bool Shuffleable(std::string_view grid, int box_size) {
  const int grid_size = box_size * box_size;
  return box_size >= 2 && grid_size <= kMaxLines &&
         grid.size() == static_cast<std::size_t>(grid_size * grid_size);
}

// The forty steps of a shuffle. Row exchanges and column exchanges
// commute, so they come down to one order of rows and one of columns:
// line i of the result is line order[i] of the grid. Moving whole lines of
// text forty times was most of the cost of a grading run.
void DrawLineOrders(int box_size, RandomSource& random, LineOrder& row_order,
                    LineOrder& column_order) {
  const int grid_size = box_size * box_size;
  std::iota(row_order.begin(), row_order.begin() + grid_size, 0);
  std::iota(column_order.begin(), column_order.begin() + grid_size, 0);
  for (int step = 0; step < kShuffleSteps; ++step) {
    // The order of the draws matters: a fixed seed must give the same grid.
    const bool block_step = random.Draw() > 0.5;
    const bool rows = random.Draw() > 0.5;
    const int e = random.DrawBelow(box_size);
    int f = random.DrawBelow(box_size);
    while (f == e) f = random.DrawBelow(box_size);
    auto& order = rows ? row_order : column_order;
    if (block_step) {
      for (int t = 0; t < box_size; ++t)
        std::swap(order[e * box_size + t], order[f * box_size + t]);
    } else {
      const int g = random.DrawBelow(box_size);
      std::swap(order[g * box_size + e], order[g * box_size + f]);
    }
  }
}

}  // namespace

std::string ShufflePuzzle(std::string_view grid, int box_size, RandomSource& random) {
  if (!Shuffleable(grid, box_size)) return std::string(grid);
  const int grid_size = box_size * box_size;
  LineOrder row_order{};
  LineOrder column_order{};
  DrawLineOrders(box_size, random, row_order, column_order);
  std::string copy(grid.size(), '0');
  std::size_t out = 0;
  for (int r = 0; r < grid_size; ++r) {
    const std::size_t row_start = static_cast<std::size_t>(row_order[r] * grid_size);
    for (int c = 0; c < grid_size; ++c) {
      copy[out++] = grid[row_start + static_cast<std::size_t>(column_order[c])];
    }
  }
  return copy;
}

void SkipShuffle(std::string_view grid, int box_size, RandomSource& random) {
  if (!Shuffleable(grid, box_size)) return;
  LineOrder row_order{};
  LineOrder column_order{};
  DrawLineOrders(box_size, random, row_order, column_order);
}

}  // namespace korvani
