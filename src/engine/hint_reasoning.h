// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <span>
#include <string>

#include "engine/board.h"
#include "engine/step.h"

namespace korvani {

// The reasoning behind a hint: the step-log lines of the method that found
// it, from that method's header to the hint's own line, read from the
// steps of a solve stopped for a hint (the hint is its last step). At most
// `max_lines` lines, the latest ones, with "..." standing for those left
// out; lines end in "\n". `board` lends its size for the cell labels.
std::string HintReasoning(std::span<const Step> steps, const Board& board, int max_lines = 15);

}  // namespace korvani
