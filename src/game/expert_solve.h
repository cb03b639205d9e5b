// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "game/explained_solve.h"

namespace korvani {

// How a solve by the expert techniques ended.
enum class ExpertSolveEnd {
  kSolved,     // every cell decided, no guess
  kNotSolved,  // the techniques ran out, the grid has no solution, or it is full
  kCancelled,  // `stop` was set first
};

// A solve of a 9x9 grid by the expert techniques.
struct ExpertSolveFound {
  ExpertSolveEnd end = ExpertSolveEnd::kNotSolved;
  std::string solution;  // the full GridString (kSolved only)
  std::string rating;    // "7.2": the hardest step's value (kSolved only)
  // The expert step log and the solve as the replay shows it (kSolved only).
  ExplainedSolve explained;
};

// Solves `grid` (a 9x9 GridString) with every expert technique, easiest
// first, never guessing. Keeps no state and may run on any thread.
ExpertSolveFound ExpertSolve(std::string_view grid, std::stop_token stop = {});

}  // namespace korvani
