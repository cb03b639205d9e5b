// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include "engine/expert/candidate_grid.h"
#include "engine/expert/hint_collector.h"

// The chain techniques: chains of implications between candidates, from the
// X- and XY-chains and loops to the dynamic forcing chains.
namespace korvani::expert {

// Loops and chains over the grid as it stands: X-cycles and X-chains (one
// digit), simple colouring, XY-cycles and XY-chains (bivalue cells), and
// alternating inference loops and chains mixing both.
void FindStaticChains(const CandidateGrid& grid, HintCollector& hints);
// An assumption about one digit followed through that digit's singles to a
// contradiction.
void FindNishioChains(const CandidateGrid& grid, HintCollector& hints);
// Every candidate of a cell, or every place of a digit in a unit, leads to
// the same conclusion.
void FindMultipleForcingChains(const CandidateGrid& grid, HintCollector& hints);
// Chains that take the removals made along the way into account.
void FindDynamicForcingChains(const CandidateGrid& grid, HintCollector& hints);
// Dynamic chains that also use pointing, claiming and subsets on the way.
void FindDynamicForcingChainsPlus(const CandidateGrid& grid, HintCollector& hints);

}  // namespace korvani::expert
