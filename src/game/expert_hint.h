// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "game/explained_solve.h"
#include "game/puzzle_analyst.h"

namespace korvani {

// A hint of the expert techniques, and the solve that found it as the
// replay shows it.
struct ExpertHintFound {
  HintOutcome hint;
  ExplainedSolve explained;
};

// The next digit the expert techniques decide in `grid` (a 9x9
// GridString), with the steps that lead to it as reasoning: the steps
// that only remove candidates, then the one that decides the cell.
// nullopt when the grid has no solution, is full, is no 9x9 grid, the
// techniques find nothing, or `stop` was set. Unique rectangles and graves
// are used only when the grid has exactly one solution. Keeps no state and
// may run on any thread.
std::optional<ExpertHintFound> ExpertHint(std::string_view grid, std::stop_token stop = {});

// The line Test level adds for the expert rating of `grid` (9x9): "Expert
// rating: 7.2 (Diabolical)", why there is none, or "" when the grid has no
// solution (the level's message says so already). A rating that `stop`
// ended says it was cancelled.
std::string ExpertRatingLine(std::string_view grid, std::stop_token stop = {});

}  // namespace korvani
