// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

#include "cli/item_run.h"
#include "cli/json_writer.h"
#include "creator/typed_grid.h"
#include "engine/expert/expert_solver.h"

namespace korvani::cli {

// The rating as grade prints it after the level: "rating 7.2", or "no
// rating" and why.
std::string RatingText(const expert::ExpertRating& rating);
// The JSON value of the rating: the number, or null when there is none.
Json RatingJson(const expert::ExpertRating& rating);
// The name of the hardest step's technique; empty when there is no rating.
std::string HardestTechnique(const expert::ExpertRating& rating);

// Solves one grid that has been read with the expert techniques: the
// expert step log (or, with `json`, one JSON object). A grid that is not
// 9x9 is bad input, with a message naming it as grid `number`.
ItemOutput SolveOneExpert(const ParsedGrid& parsed, std::size_t number, bool json);

}  // namespace korvani::cli
