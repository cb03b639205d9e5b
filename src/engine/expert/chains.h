// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include "engine/expert/chain_search.h"
#include "engine/expert/techniques.h"

namespace korvani::expert {

// The easiest deduction the chain search of `mode` makes on `grid` (the
// shortest chain, then the kind the scale's solver prefers), or none. Sets
// `*cancelled` (when given) if the context's stop token ended the search.
StepFound FindChains(const CandidateGrid& grid, const chains::ChainMode& mode,
                     const RuleContext& context, bool* cancelled = nullptr);

}  // namespace korvani::expert
