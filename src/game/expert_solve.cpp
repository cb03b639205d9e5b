// Korvani Sudoku. Licensed under the MIT licence.
#include "game/expert_solve.h"

#include "engine/expert/expert_log.h"
#include "engine/expert/expert_solver.h"
#include "game/expert_explained.h"

namespace korvani {

ExpertSolveFound ExpertSolve(std::string_view grid, std::stop_token stop) {
  ExpertSolveFound found;
  const expert::ExpertRating rating = expert::ExpertSolver{}.Rate(grid, stop);
  if (rating.outcome == expert::ExpertOutcome::kCancelled) {
    found.end = ExpertSolveEnd::kCancelled;
    return found;
  }
  // A full grid has nothing to explain: it is left to the designed solve.
  if (rating.outcome != expert::ExpertOutcome::kSolved || rating.steps.empty()) return found;
  found.end = ExpertSolveEnd::kSolved;
  found.solution = rating.final_grid.ToGridString();
  found.rating = expert::FormatRating(rating.rating);
  found.explained = ExplainExpertSteps(grid, rating.steps, SolveEnding::kSolved,
                                       expert::ExpertStepLog(grid, rating));
  return found;
}

}  // namespace korvani
