// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/setter_generator.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "creator/expert_generator.h"
#include "creator/grid_check.h"
#include "creator/random_grid.h"
#include "engine/expert/expert_solver.h"

namespace korvani {
namespace {

// Far more tries than the requests the benchmarks measure need; see
// docs/performance.md for how often each kind of request succeeds.
constexpr int kDesignedTries = 1000;
constexpr int kBandTries = 3000;
constexpr int kPatternTries = 200000;

std::string SizeName(int box_size) { return box_size == 3 ? "9x9" : "16x16"; }

// A seed for a generator with random numbers of its own, drawn from ours.
std::uint64_t DrawSeed(RandomSource& random) {
  return static_cast<std::uint64_t>(random.Draw() * 0x1.0p53);
}

// What one try came to.
enum class TryOutcome { kMade, kFailed, kCancelled };

// Runs `one_try` (which fills in the result of a puzzle it made) until it
// makes one, the request's tries are used up, or `stop` is set.
template <typename Try>
SetterResult TryUpTo(const SetterRequest& request, std::stop_token stop, Try one_try) {
  SetterResult result;
  const int tries = request.tries > 0 ? request.tries : DefaultTries(request);
  while (result.tries < tries) {
    if (stop.stop_requested()) {
      result.outcome = SetterOutcome::kCancelled;
      return result;
    }
    ++result.tries;
    switch (one_try(result)) {
      case TryOutcome::kMade:
        result.outcome = SetterOutcome::kMade;
        return result;
      case TryOutcome::kCancelled:
        result.outcome = SetterOutcome::kCancelled;
        return result;
      case TryOutcome::kFailed:
        break;
    }
  }
  return result;
}

}  // namespace

int DefaultTries(const SetterRequest& request) {
  if (!request.pattern.empty()) return kPatternTries;
  return std::holds_alternative<ExpertBand>(request.level) ? kBandTries : kDesignedTries;
}

std::string CheckSetterRequest(const SetterRequest& request, int box_size) {
  const int cell_count = box_size * box_size * box_size * box_size;
  if (std::holds_alternative<ExpertBand>(request.level) && box_size != 3) {
    return std::string(kBandsNineByNineOnly);
  }
  if (request.givens.fewest > request.givens.most) {
    return "No number of givens is at least " + std::to_string(request.givens.fewest) +
           " and at most " + std::to_string(request.givens.most) + ".";
  }
  if (request.givens.fewest > cell_count) {
    return "A " + SizeName(box_size) + " grid has only " + std::to_string(cell_count) + " cells.";
  }
  if (request.pattern.empty()) return "";
  if (request.pattern.size() != static_cast<std::size_t>(cell_count)) {
    return "The pattern has " + std::to_string(request.pattern.size()) + " cells; a " +
           SizeName(box_size) + " grid has " + std::to_string(cell_count) + ".";
  }
  const int givens = CountGivens(request.pattern);
  if (!request.givens.Holds(givens)) {
    return "The pattern has " + std::to_string(givens) + " givens, not " +
           std::to_string(request.givens.fewest) + " to " + std::to_string(request.givens.most) +
           ".";
  }
  if (!HasSymmetry(request.pattern, request.symmetry, box_size)) {
    return request.symmetry == Symmetry::kRandom
               ? std::string("The pattern keeps none of the symmetries.")
               : "The pattern does not keep the " + std::string(SymmetryName(request.symmetry)) +
                     " symmetry.";
  }
  return "";
}

SetterGenerator::SetterGenerator(Generator& generator, Grader& grader, Engine& engine,
                                 RandomSource& random)
    : generator_(generator), grader_(grader), engine_(engine), random_(random) {}

SetterResult SetterGenerator::Make(const SetterRequest& request, std::stop_token stop) {
  if (!request.pattern.empty()) return MakeOnPattern(request, stop);
  if (const ExpertBand* band = std::get_if<ExpertBand>(&request.level)) {
    return MakeInBand(request, *band, stop);
  }
  return MakeDesigned(request, std::get<Level>(request.level), stop);
}

SetterResult SetterGenerator::MakeDesigned(const SetterRequest& request, Level level,
                                           std::stop_token stop) {
  const int box_size = engine_.BoxSize() == 3 ? 3 : 4;
  return TryUpTo(request, stop, [&](SetterResult& result) {
    const Symmetry kind = ResolveSymmetry(request.symmetry, random_);
    std::optional<std::string> puzzle = generator_.GeneratePuzzle(
        level, {.symmetry = kind, .fewest_givens = request.givens.fewest});
    if (!puzzle) return TryOutcome::kCancelled;
    if (request.minimal) {
      *puzzle = ThinAtLevel(std::move(*puzzle), level, CellOrbits(kind, box_size));
      if (!IsMinimal(*puzzle, box_size)) return TryOutcome::kFailed;
    }
    if (!request.givens.Holds(CountGivens(*puzzle))) return TryOutcome::kFailed;
    if (!generator_.Accepts(*puzzle, level)) return TryOutcome::kFailed;
    result.puzzle = std::move(*puzzle);
    result.symmetry = kind;
    return TryOutcome::kMade;
  });
}

SetterResult SetterGenerator::MakeInBand(const SetterRequest& request, ExpertBand band,
                                         std::stop_token stop) {
  ExpertGenerator expert(DrawSeed(random_));
  return TryUpTo(request, stop, [&](SetterResult& result) {
    const Symmetry kind = ResolveSymmetry(request.symmetry, random_);
    const std::optional<ExpertPuzzle> made = expert.Generate(band, 1, stop, kind);
    if (!made) return stop.stop_requested() ? TryOutcome::kCancelled : TryOutcome::kFailed;
    // Without a symmetry the expert generator's puzzles are minimal as
    // they come; with one they are minimal only in whole orbits.
    if (request.minimal && kind != Symmetry::kNone && !IsMinimal(made->grid, 3)) {
      return TryOutcome::kFailed;
    }
    if (!request.givens.Holds(CountGivens(made->grid))) return TryOutcome::kFailed;
    result.puzzle = made->grid;
    result.symmetry = kind;
    result.rating = made->rating;
    return TryOutcome::kMade;
  });
}

SetterResult SetterGenerator::MakeOnPattern(const SetterRequest& request, std::stop_token stop) {
  const int box_size = engine_.BoxSize() == 3 ? 3 : 4;
  return TryUpTo(request, stop, [&](SetterResult& result) {
    std::string puzzle = RandomSolutionGrid(box_size, random_);
    for (std::size_t i = 0; i < puzzle.size(); ++i) {
      if (request.pattern[i] == '.') puzzle[i] = '0';
    }
    if (CheckUniqueness(puzzle, box_size) != Uniqueness::kUnique) return TryOutcome::kFailed;
    if (request.minimal && !IsMinimal(puzzle, box_size)) return TryOutcome::kFailed;
    int rating = 0;
    if (!AtLevel(puzzle, request.level, stop, rating)) return TryOutcome::kFailed;
    result.puzzle = std::move(puzzle);
    result.rating = rating;
    result.symmetry = request.symmetry;
    if (result.symmetry == Symmetry::kRandom) {
      const auto kept = std::ranges::find_if(kSymmetricKinds, [&](Symmetry kind) {
        return HasSymmetry(request.pattern, kind, box_size);
      });
      result.symmetry = *kept;  // CheckSetterRequest made sure there is one
    }
    return TryOutcome::kMade;
  });
}

std::string SetterGenerator::ThinAtLevel(std::string puzzle, Level level,
                                         const CellOrbits& orbits) {
  const int box_size = engine_.BoxSize() == 3 ? 3 : 4;
  std::vector<int> leaders;
  for (int cell = 0; cell < orbits.CellCount(); ++cell) {
    if (puzzle[static_cast<std::size_t>(cell)] != '0' && orbits.Leads(cell)) {
      leaders.push_back(cell);
    }
  }
  for (int i = static_cast<int>(leaders.size()) - 1; i > 0; --i) {
    std::swap(leaders[static_cast<std::size_t>(i)],
              leaders[static_cast<std::size_t>(random_.DrawBelow(i + 1))]);
  }
  for (const int cell : leaders) {
    const Orbit& orbit = orbits.Of(cell);
    const OrbitClues clues = EmptyOrbit(puzzle, orbit);
    // A quick grade above the level, or one that met a deadly rectangle,
    // puts the clues back as surely as a second solution does.
    const bool keep = CheckUniqueness(puzzle, box_size) == Uniqueness::kUnique &&
                      LevelIndex(grader_.TestLevel(puzzle, kGradeQuick)) <= LevelIndex(level) &&
                      !grader_.LastReport().SeveralSolutionsSeen();
    if (!keep) RestoreOrbit(puzzle, orbit, clues);
  }
  return puzzle;
}

bool SetterGenerator::AtLevel(const std::string& puzzle, const BookLevel& level,
                              std::stop_token stop, int& rating) {
  if (const ExpertBand* band = std::get_if<ExpertBand>(&level)) {
    const expert::ExpertRating rated = expert::ExpertSolver().Rate(puzzle, stop);
    rating = rated.rating;
    return rated.outcome == expert::ExpertOutcome::kSolved && rated.rating >= LeastRating(*band) &&
           rated.rating <= MostRating(*band);
  }
  // One quick grade turns most grids away for the price of a tenth of the
  // acceptance's.
  const Level designed = std::get<Level>(level);
  if (grader_.TestLevel(puzzle, kGradeQuick) != designed) return false;
  return generator_.Accepts(puzzle, designed);
}

}  // namespace korvani
