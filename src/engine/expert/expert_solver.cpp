// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/expert_solver.h"

#include <algorithm>
#include <array>

#include "engine/exhaustive_solver.h"
#include "engine/expert/chains.h"
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

using FinderFunction = void (*)(const CandidateGrid&, HintCollector&);

struct Finder {
  int least_value;  // no step of the finder is worth less
  FinderFunction find;
  bool ends_round = false;  // a step found here is taken, whatever follows
};

// Every finder by the least value of its steps. A round runs them in this
// order and stops before the first that cannot beat the step in hand, so
// the step applied is the easiest any technique offers.
constexpr std::array kFinders = {
    Finder{10, FindFullHouses},
    Finder{12, FindHiddenSinglesInBoxes},
    Finder{15, FindHiddenSinglesInLines},
    Finder{17, FindDirectPointing},
    Finder{19, FindDirectClaiming},
    Finder{20, [](const CandidateGrid& g, HintCollector& h) { FindDirectHiddenSubsets(g, 2, h); }},
    Finder{23, FindNakedSingles},
    Finder{25, [](const CandidateGrid& g, HintCollector& h) { FindDirectHiddenSubsets(g, 3, h); }},
    Finder{26, FindPointing},
    Finder{28, FindClaiming},
    Finder{30, [](const CandidateGrid& g, HintCollector& h) { FindNakedSubsets(g, 2, h); }},
    Finder{32, [](const CandidateGrid& g, HintCollector& h) { FindFish(g, 2, h); }},
    Finder{34, [](const CandidateGrid& g, HintCollector& h) { FindHiddenSubsets(g, 2, h); }},
    Finder{36, [](const CandidateGrid& g, HintCollector& h) { FindNakedSubsets(g, 3, h); }},
    Finder{38, [](const CandidateGrid& g, HintCollector& h) { FindFish(g, 3, h); }},
    Finder{40, [](const CandidateGrid& g, HintCollector& h) { FindHiddenSubsets(g, 3, h); }},
    // Skyscrapers, kites, turbot fish and their grouped forms are looked
    // for as one block before the wings, and one of them is taken even when
    // a wing would be worth a tenth less: the scale's own solver does so.
    Finder{40, [](const CandidateGrid& g, HintCollector& h) { FindStrongLinkChains(g, 2, h); },
           true},
    Finder{42, FindXYWings},
    Finder{44, FindXYZWings},
    Finder{45, FindUniqueRectangles},
    Finder{46, FindUniqueLoops},
    Finder{50, [](const CandidateGrid& g, HintCollector& h) { FindNakedSubsets(g, 4, h); }},
    Finder{52, [](const CandidateGrid& g, HintCollector& h) { FindFish(g, 4, h); }},
    Finder{54, [](const CandidateGrid& g, HintCollector& h) { FindHiddenSubsets(g, 4, h); }},
    Finder{54, [](const CandidateGrid& g, HintCollector& h) { FindStrongLinkChains(g, 3, h); }},
    Finder{55, [](const CandidateGrid& g, HintCollector& h) { FindLargeWings(g, 4, h); }},
    Finder{56, FindBivalueGraves},
    Finder{62, FindAlignedPairExclusions},
    Finder{63, [](const CandidateGrid& g, HintCollector& h) { FindLargeWings(g, 5, h); }},
    Finder{65, FindStaticChains},
    Finder{75, FindAlignedTripleExclusions},
    Finder{75, FindNishioChains},
    Finder{80, FindMultipleForcingChains},
    Finder{85, FindDynamicForcingChains},
    Finder{90, FindDynamicForcingChainsPlus},
};

}  // namespace

std::optional<ExpertStep> ExpertSolver::NextStep(const CandidateGrid& grid, bool unique_solution,
                                                 std::stop_token stop) {
  SearchContext context{unique_solution, std::move(stop)};
  HintCollector hints(context);
  for (const Finder& finder : kFinders) {
    if (hints.HasStep() && finder.least_value >= hints.BestValue()) break;
    if (hints.StopRequested()) return std::nullopt;
    finder.find(grid, hints);
    if (finder.ends_round && hints.HasStep()) break;
  }
  if (!hints.HasStep()) return std::nullopt;
  return std::move(hints.Best());
}

void ExpertSolver::Apply(const ExpertStep& step, CandidateGrid& grid) {
  for (const Candidate& c : step.removed) grid.Eliminate(c.cell - 1, c.digit);
  if (step.cell != 0 && grid.IsOpen(step.cell - 1)) grid.Place(step.cell - 1, step.digit);
}

ExpertRating ExpertSolver::Rate(std::string_view grid_text, std::stop_token stop) const {
  ExpertRating result;
  auto grid = CandidateGrid::FromGridString(grid_text);
  if (!grid) return result;
  std::string normalized(grid_text);
  std::replace(normalized.begin(), normalized.end(), '.', '0');
  const ExhaustiveResult search = SolveExhaustive(normalized, 3);
  if (grid->Contradiction() || search.solutions == 0) {
    result.outcome = ExpertOutcome::kNoSolution;
    result.final_grid = *grid;
    return result;
  }
  result.unique_solution = search.solutions == 1;
  result.outcome = ExpertOutcome::kStuck;
  while (!grid->IsSolved()) {
    if (stop.stop_requested()) {
      result.outcome = ExpertOutcome::kCancelled;
      break;
    }
    std::optional<ExpertStep> step = NextStep(*grid, result.unique_solution, stop);
    if (!step) {
      if (stop.stop_requested()) result.outcome = ExpertOutcome::kCancelled;
      break;
    }
    Apply(*step, *grid);
    result.rating = std::max(result.rating, step->value);
    result.steps.push_back(std::move(*step));
  }
  if (grid->IsSolved()) result.outcome = ExpertOutcome::kSolved;
  result.final_grid = *grid;
  return result;
}

std::string FormatRating(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace korvani::expert
