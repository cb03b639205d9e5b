// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/exhaustive_result.h"

namespace korvani {

// SolveExhaustive for a 9x9 grid: `grid` has 81 characters (not checked
// here), "1"-"9" for a given, "0" or "." for an empty cell; any other
// character gives kBadGrid. `limit` is at least 1; `node_limit` as for
// SolveExhaustive (exhaustive_solver.h), which is the one to call.
ExhaustiveResult SolveNine(std::string_view grid, int limit, std::int64_t node_limit);

// SolvedByNakedSingles (exhaustive_solver.h) for a 9x9 grid, read as for
// SolveNine.
bool SolvedByNakedSinglesNine(std::string_view grid);

}  // namespace korvani
