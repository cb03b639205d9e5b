// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include "engine/expert/canonical_form.h"
#include "engine/expert/expert_step.h"

namespace korvani::expert {

// `step`, found on the canonical form of a puzzle, as it reads on the
// puzzle itself: its cells, digits and units carried back.
ExpertStep ToOriginal(const ExpertStep& step, const CanonicalForm& form);

}  // namespace korvani::expert
