// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <span>
#include <string>

#include "engine/board.h"
#include "engine/step.h"

namespace korvani {

// The reasoning behind a hint, read from the steps of a solve stopped for
// a hint (the hint is its last step; the solve started from a cleared
// board, its givens placed as steps). It names the steps that lead to the
// hinted cell, in the order they were taken: every step that took a
// candidate from that cell, for a hidden single every step that took the
// digit from the unit's other cells, the finding (a confined digit, a
// pair) that a removal carried out, and the hint's own line. Each method's
// lines follow its header, as in the step log. At most `max_lines` lines,
// the header and the latest ones, with "..." standing for those left out;
// lines end in "\n". `board` lends its size for the cell labels.
std::string HintReasoning(std::span<const Step> steps, const Board& board, int max_lines = 30);

}  // namespace korvani
