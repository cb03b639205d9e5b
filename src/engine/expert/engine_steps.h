// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <vector>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/expert_step.h"
#include "engine/step.h"

namespace korvani::expert {

// An expert step as the engine's own step records, for the hints and the
// replay that read those: the finding, when the engine has a kind for it
// (hidden single, pointing, claiming, naked pair, hidden subset), then one
// kRemoval per removed candidate and a kPlacement for the decided cell.
// `before` is the grid the step was found on; replaying the records with
// ApplyStep on a 9x9 board holding `before` (a decided cell as its one
// candidate) gives the grid after the step. The records' method is
// Method::kNone: the expert technique is the ExpertStep's own.
// The engine's kind of the expert set's unit `unit` (0..26: rows,
// columns, boxes); kNone for a negative one. IndexInKind gives its index.
korvani::UnitKind EngineUnitKind(int unit);

std::vector<Step> EngineSteps(const ExpertStep& step, const CandidateGrid& before);

}  // namespace korvani::expert
