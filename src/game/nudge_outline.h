// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <vector>

#include "game/step_focus.h"

namespace korvani {

// How far a nudge has gone: a hint given a step at a time.
enum class NudgeStage : std::uint8_t {
  kNone,   // no nudge shown
  kWhere,  // where to look: the technique and its row, column or box
  kCell,   // the cell the hint decides, too
};

// What a nudge points the player at on the grid.
struct NudgeOutline {
  NudgeStage stage = NudgeStage::kNone;
  // The rows, columns and boxes to look at, outlined.
  std::vector<UnitRef> units;
  // Cells outlined one by one: the pattern of a technique that speaks of
  // no row, column or box.
  std::vector<int> cells;
  // From kCell on: the cell the hint decides (1..CellCount()).
  int cell = 0;

  bool Shown() const { return stage != NudgeStage::kNone; }
  friend bool operator==(const NudgeOutline&, const NudgeOutline&) = default;
};

}  // namespace korvani
