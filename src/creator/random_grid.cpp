// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/random_grid.h"

#include <numeric>
#include <utility>
#include <vector>

#include "creator/shuffle.h"
#include "engine/digits.h"
#include "engine/exhaustive_solver.h"

namespace korvani {
namespace {

// Far more than a start with its diagonal boxes filled needs in practice;
// a start that needs more is given up for another.
constexpr std::int64_t kCompletionNodeLimit = 200'000;

}  // namespace

std::string RandomSolutionGrid(int box_size, RandomSource& random) {
  const int grid_size = box_size * box_size;
  for (;;) {
    std::string start(static_cast<std::size_t>(grid_size * grid_size), '0');
    std::vector<int> digits(static_cast<std::size_t>(grid_size));
    for (int box = 0; box < box_size; ++box) {
      std::iota(digits.begin(), digits.end(), 0);
      for (int i = grid_size - 1; i > 0; --i) {
        std::swap(digits[static_cast<std::size_t>(i)],
                  digits[static_cast<std::size_t>(random.DrawBelow(i + 1))]);
      }
      for (int t = 0; t < grid_size; ++t) {
        const int row = box * box_size + t / box_size;
        const int column = box * box_size + t % box_size;
        start[static_cast<std::size_t>(row * grid_size + column)] =
            kAllDigits[static_cast<std::size_t>(digits[static_cast<std::size_t>(t)])];
      }
    }
    const ExhaustiveResult found = SolveExhaustive(start, box_size, 1, kCompletionNodeLimit);
    if (found.status == ExhaustiveStatus::kComplete && found.solutions == 1) {
      return ShufflePuzzle(found.solution, box_size, random);
    }
  }
}

}  // namespace korvani
