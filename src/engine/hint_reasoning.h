// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

namespace korvani {

// The reasoning behind a hint: the step-log lines of the method that found
// it, from that method's header to the hint's own line (the last line of a
// solve stopped for a hint). At most `max_lines` lines, the latest ones,
// with "..." standing for those left out; lines end in "\n".
std::string HintReasoning(std::string_view solve_log, int max_lines = 15);

}  // namespace korvani
