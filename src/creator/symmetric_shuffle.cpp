// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/symmetric_shuffle.h"

#include <numeric>
#include <utility>
#include <vector>

#include "creator/shuffle.h"

namespace korvani {
namespace {

// A reordering of the lines of one direction: line i of the result is line
// order[i] of the grid.
using LineOrder = std::vector<int>;

// A random order of 0..k-1: Fisher-Yates with the program's draws.
std::vector<int> AnyOrder(int k, RandomSource& random) {
  std::vector<int> order(static_cast<std::size_t>(k));
  std::iota(order.begin(), order.end(), 0);
  for (int i = k - 1; i > 0; --i) {
    std::swap(order[static_cast<std::size_t>(i)],
              order[static_cast<std::size_t>(random.DrawBelow(i + 1))]);
  }
  return order;
}

// A random order of 0..k-1 that commutes with reading backwards
// (order[k-1-i] = k-1-order[i]): the pairs (i, k-1-i) are moved as pairs,
// each may be turned round, and a middle element stays in place.
std::vector<int> MirroredOrder(int k, RandomSource& random) {
  std::vector<int> order(static_cast<std::size_t>(k));
  const std::vector<int> pairs = AnyOrder(k / 2, random);
  for (int i = 0; i < k / 2; ++i) {
    const int pair = pairs[static_cast<std::size_t>(i)];
    const bool turned = random.Draw() > 0.5;
    order[static_cast<std::size_t>(i)] = turned ? k - 1 - pair : pair;
    order[static_cast<std::size_t>(k - 1 - i)] = k - 1 - order[static_cast<std::size_t>(i)];
  }
  if (k % 2 == 1) order[static_cast<std::size_t>(k / 2)] = k / 2;
  return order;
}

// A random order of the lines that keeps bands together (a valid grid
// stays valid). With `mirrored` it also commutes with reading the lines
// backwards, so that lines l and n-l stay each other's mirror image.
LineOrder RandomLineOrder(int box_size, bool mirrored, RandomSource& random) {
  const std::vector<int> bands =
      mirrored ? MirroredOrder(box_size, random) : AnyOrder(box_size, random);
  std::vector<std::vector<int>> inside(static_cast<std::size_t>(box_size));
  for (int b = 0; b < box_size; ++b) {
    const int mirror = box_size - 1 - b;
    if (!mirrored) {
      inside[static_cast<std::size_t>(b)] = AnyOrder(box_size, random);
    } else if (b == mirror) {
      inside[static_cast<std::size_t>(b)] = MirroredOrder(box_size, random);
    } else if (b < mirror) {
      // The mirror band's lines follow this band's, read backwards.
      std::vector<int> own = AnyOrder(box_size, random);
      std::vector<int> reflected(static_cast<std::size_t>(box_size));
      for (int t = 0; t < box_size; ++t) {
        reflected[static_cast<std::size_t>(box_size - 1 - t)] =
            box_size - 1 - own[static_cast<std::size_t>(t)];
      }
      inside[static_cast<std::size_t>(b)] = std::move(own);
      inside[static_cast<std::size_t>(mirror)] = std::move(reflected);
    }
  }
  // Line b*B+t of the result is line band*B+inside[band][t] of the grid,
  // band being bands[b]: the lines travel with their band, so a band's
  // inner order belongs to the band, not to the place it moves to.
  LineOrder order;
  for (int b = 0; b < box_size; ++b) {
    const int band = bands[static_cast<std::size_t>(b)];
    for (int t = 0; t < box_size; ++t) {
      order.push_back(band * box_size +
                      inside[static_cast<std::size_t>(band)][static_cast<std::size_t>(t)]);
    }
  }
  return order;
}

// The order that reading `order` backwards gives: line i goes where line
// n-i went, mirrored.
LineOrder Reflected(const LineOrder& order) {
  const int n = static_cast<int>(order.size()) - 1;
  LineOrder reflected(order.size());
  for (int i = 0; i <= n; ++i) {
    reflected[static_cast<std::size_t>(i)] = n - order[static_cast<std::size_t>(n - i)];
  }
  return reflected;
}

}  // namespace

std::string ShuffleKeepingSymmetry(std::string_view grid, int box_size, Symmetry symmetry,
                                   RandomSource& random) {
  if (symmetry == Symmetry::kNone || symmetry == Symmetry::kRandom) {
    return ShufflePuzzle(grid, box_size, random);
  }
  const int grid_size = box_size * box_size;
  if (box_size < 2 || grid.size() != static_cast<std::size_t>(grid_size * grid_size)) {
    return std::string(grid);
  }
  // Which reorderings keep which kind: a half turn needs rows and columns
  // that each stay mirror images; a quarter turn also the same order for
  // both; left and right only the columns mirrored; the diagonal the same
  // order for rows and columns; the other diagonal the columns' order read
  // backwards for the rows. A transposition keeps every kind but the two
  // reflections, which it turns into each other.
  LineOrder rows;
  LineOrder columns;
  bool may_transpose = true;
  switch (symmetry) {
    case Symmetry::kRotate180:
      rows = RandomLineOrder(box_size, true, random);
      columns = RandomLineOrder(box_size, true, random);
      break;
    case Symmetry::kRotate90:
      rows = RandomLineOrder(box_size, true, random);
      columns = rows;
      break;
    case Symmetry::kMirror:
      rows = RandomLineOrder(box_size, false, random);
      columns = RandomLineOrder(box_size, true, random);
      may_transpose = false;
      break;
    case Symmetry::kFlip:
      rows = RandomLineOrder(box_size, true, random);
      columns = RandomLineOrder(box_size, false, random);
      may_transpose = false;
      break;
    case Symmetry::kDiagonal:
      rows = RandomLineOrder(box_size, false, random);
      columns = rows;
      break;
    case Symmetry::kAntidiagonal:
      columns = RandomLineOrder(box_size, false, random);
      rows = Reflected(columns);
      break;
    case Symmetry::kNone:
    case Symmetry::kRandom:
      break;
  }
  const bool transpose = may_transpose && random.Draw() > 0.5;
  std::string copy(grid.size(), '0');
  for (int r = 0; r < grid_size; ++r) {
    for (int c = 0; c < grid_size; ++c) {
      const int from =
          rows[static_cast<std::size_t>(r)] * grid_size + columns[static_cast<std::size_t>(c)];
      const int to = transpose ? c * grid_size + r : r * grid_size + c;
      copy[static_cast<std::size_t>(to)] = grid[static_cast<std::size_t>(from)];
    }
  }
  return copy;
}

}  // namespace korvani
