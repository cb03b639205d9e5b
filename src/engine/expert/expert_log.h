// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/expert/expert_solver.h"

namespace korvani::expert {

// The digits of `digits` in increasing order, as the log writes a cell's
// candidates: "147".
std::string DigitText(Digits digits);

// The sentence that says what one step found, as the step log writes it:
// "found X-Wing on 5 in rows B and F, columns 3 and 7 (rating 3.2)".
// Chain steps continue on further lines, one per branch. Lines end in CR LF
// but the last.
std::string StepFinding(const ExpertStep& step);

// The step log of an expert solve of `grid` (the GridString `rating` was
// computed for), in the designed log's manner: a header "Solving using"
// and the technique's name whenever it changes, with the candidate picture
// before it (but before singles); each step's finding, then a line per removed candidate and
// per decided cell; at the end the rating and the candidates as the solve
// left them. Lines end in CR LF.
std::string ExpertStepLog(std::string_view grid, const ExpertRating& rating);

// The part of the step log that `steps`, taken in order from `grid`,
// write: headers, findings, removals and decided cells, without the
// closing rating and picture. "" when `grid` is no 9x9 GridString.
std::string ExpertStepLines(std::string_view grid, const std::vector<ExpertStep>& steps);

}  // namespace korvani::expert
