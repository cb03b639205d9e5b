// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/explained_solve.h"
#include "game/step_focus.h"

namespace korvani {

// The technique a nudge names.
enum class NudgeTechnique : std::uint8_t {
  kNakedSingle,   // a placement left a cell one candidate
  kHiddenSingle,  // a digit with one place left in a row, column or box
  kBoxLine,       // a line's digit confined to one box
  kPointing,      // a box's digit confined to one line
  kNakedPair,     // two cells of a unit holding the same two digits
  kExpert,        // one of the expert techniques, named by the expert log
  kOther,         // a step of no kind above
};

// A pattern of more cells than this is not named cell by cell.
inline constexpr std::size_t kNamedCells = 4;

// One step of a solve as a nudge speaks of it: the technique, and where on
// the grid it is found.
struct NudgeFinding {
  NudgeTechnique technique = NudgeTechnique::kOther;
  std::string expert_name;  // kExpert: "X-Wing"
  // Its rows, columns and boxes, the first the one it is about.
  std::vector<UnitRef> units;
  // Where it has no row, column or box: the cells of its pattern, in
  // order, when there are at most kNamedCells of them; empty otherwise.
  std::vector<int> cells;
  // Its index in the solve's steps (an expert step's first record): where
  // the replay of the hint opens.
  int step = -1;
};

// What the nudges of one hint point at: the first finding on the way to
// the hint, and the step that decides its cell. For the designed
// techniques both are the step that gives the hint (or, for a removal,
// the claim or pair it carries out); for the expert ones the first and
// the last of the steps that lead to it.
struct NudgePlan {
  NudgeFinding look;
  NudgeFinding decider;
  int cell = 0;  // the cell the hint decides
};

// The plan of the hint `solve` found for `cell`; nullopt when `solve` found
// no hint, or none for that cell. Reads the solve's step records only.
std::optional<NudgePlan> PlanNudge(const ExplainedSolve& solve, int cell);

}  // namespace korvani
