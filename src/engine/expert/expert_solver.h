// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/expert_step.h"

namespace korvani::expert {

// How an expert solve ended.
enum class ExpertOutcome {
  kSolved,      // every cell decided by the techniques, no guess
  kStuck,       // no technique applies any more (the grid has several solutions)
  kCancelled,   // the stop token was set before the end
  kNoSolution,  // the givens admit no solution; nothing was tried
  kBadGrid,     // not an 81-character 9x9 GridString; nothing was tried
};

struct ExpertRating {
  ExpertOutcome outcome = ExpertOutcome::kBadGrid;
  // The hardest step's value in tenths (45 for 4.5): the rating when the
  // outcome is kSolved, the hardest step so far otherwise.
  int rating = 0;
  // Exactly one solution: the uniqueness patterns were allowed.
  bool unique_solution = false;
  std::vector<ExpertStep> steps;
  // The grid as the solve left it.
  CandidateGrid final_grid;
};

// Which grid a rating solves: the puzzle's canonical form (every
// equivalent puzzle gets the same rating and steps, carried back to the
// puzzle as given), or the puzzle as given (its rating may then depend on
// how it is turned and labelled, as the scale's own solver's does).
enum class RatingForm : std::uint8_t { kCanonical, kAsGiven };

// The expert solve: every rule of the expert set, tried in the rating
// scale's order, one step at a time, never guessing. It keeps no state
// between calls and may run on any thread.
class ExpertSolver {
 public:
  explicit ExpertSolver(RatingForm form = RatingForm::kCanonical) : form_(form) {}

  // Solves and rates `grid`, an 81-character GridString ("0" or "." for an
  // empty cell). Unique rectangles and graves are used only when the grid
  // has exactly one solution, which Rate checks itself. `stop` ends a long
  // rating early with kCancelled and the steps so far.
  ExpertRating Rate(std::string_view grid, std::stop_token stop = {}) const;

  // One round of the search on a position: the step the first rule that
  // applies finds, or none. Without `unique_solution` the uniqueness
  // patterns and the chains are left out. For tests and hints on a
  // position set up by hand.
  static std::optional<ExpertStep> NextStep(const CandidateGrid& grid, bool unique_solution,
                                            std::stop_token stop = {});

  // Applies `step` to `grid`: removes its candidates, then decides its cell.
  static void Apply(const ExpertStep& step, CandidateGrid& grid);

 private:
  RatingForm form_;
};

// A value in tenths as the scale writes it: 45 gives "4.5".
std::string FormatRating(int tenths);

}  // namespace korvani::expert
