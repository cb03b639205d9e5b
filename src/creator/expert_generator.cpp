// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/expert_generator.h"

#include <algorithm>
#include <numeric>

#include "creator/generator.h"
#include "creator/grid_check.h"
#include "creator/random_source.h"
#include "creator/shuffle.h"
#include "engine/expert/expert_solver.h"

namespace korvani {

std::string MinimalPuzzle(const std::string& solution, const std::array<int, 81>& order,
                          const CellOrbits& orbits) {
  std::string puzzle = solution;
  for (int cell : order) {
    if (puzzle[static_cast<std::size_t>(cell)] == '0') continue;
    const Orbit& orbit = orbits.Of(cell);
    const OrbitClues clues = EmptyOrbit(puzzle, orbit);
    if (CheckUniqueness(puzzle, 3) != Uniqueness::kUnique) RestoreOrbit(puzzle, orbit, clues);
  }
  return puzzle;
}

std::optional<ExpertPuzzle> ExpertGenerator::Generate(ExpertBand band, int attempts,
                                                      std::stop_token stop, Symmetry symmetry) {
  stats_ = ExpertGeneratorStats{};
  RandomSource random(seed_);
  const expert::ExpertSolver solver;
  const auto& seeds = SeedGrids(3);
  std::optional<ExpertPuzzle> found;
  while (!found && stats_.attempts < attempts) {
    if (stop.stop_requested()) break;
    ++stats_.attempts;
    const std::string solution = ShufflePuzzle(
        seeds[static_cast<std::size_t>(random.DrawBelow(static_cast<int>(seeds.size())))], 3,
        random);
    std::array<int, 81> order{};
    std::iota(order.begin(), order.end(), 0);
    for (int i = 80; i > 0; --i) std::swap(order[i], order[random.DrawBelow(i + 1)]);
    // The kind is drawn after the attempt's own draws, so that kNone's
    // sequence stays as it was.
    const std::string puzzle =
        MinimalPuzzle(solution, order, CellOrbits(ResolveSymmetry(symmetry, random), 3));
    const expert::ExpertRating rating = solver.Rate(puzzle, stop);
    if (rating.outcome == expert::ExpertOutcome::kSolved && rating.rating >= LeastRating(band) &&
        rating.rating <= MostRating(band)) {
      found = ExpertPuzzle{puzzle, rating.rating};
    }
  }
  // The next call continues the sequence instead of repeating this one.
  seed_ = (seed_ * 6364136223846793005ULL) + 1442695040888963407ULL + stats_.attempts;
  stats_.cancelled = !found && stop.stop_requested();
  return found;
}

}  // namespace korvani
