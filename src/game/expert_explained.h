// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/expert/expert_step.h"
#include "game/explained_solve.h"

namespace korvani {

// `steps` of the expert techniques, taken in order from `grid` (a 9x9
// GridString), kept as a solve the replay can show: the grid's digits
// placed as givens, then each expert step as the engine records that
// carry it out, shown as one position worded as `log` words its finding.
// `log` is the step log the solve is shown with (ExpertStepLog or
// ExpertStepLines of the same steps); a step whose finding `log` does not
// hold gets no line. For kHintFound the last step decides the hinted cell.
// An empty solve when `grid` is no 9x9 GridString.
ExplainedSolve ExplainExpertSteps(std::string_view grid,
                                  const std::vector<expert::ExpertStep>& steps, SolveEnding ending,
                                  std::string log);

}  // namespace korvani
