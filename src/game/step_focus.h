// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/step.h"

namespace korvani {

// The part a cell plays in the step shown. A later role wins over an
// earlier one where a cell plays two.
enum class FocusRole : std::uint8_t {
  kNone,
  kUnit,     // lies in a row, column or box the step speaks of
  kCause,    // the placed cell whose digit left a peer one candidate
  kFinding,  // a cell of the finding: a hidden single's cell, the pair's cells, the
             // cells a claim confines its digit to, a subset's cells, the rectangle's corners
  kTarget,   // loses candidates in this step
  kGuess,    // assumed in this step
  kPlaced,   // decided in this step
};

// What the step shown says of one cell.
struct CellFocus {
  FocusRole role = FocusRole::kNone;
  DigitMask key = 0;     // the digits the step is about, in this cell
  DigitMask struck = 0;  // candidates the step takes from this cell
};

// A row, column or box the step speaks of.
struct UnitRef {
  UnitKind kind = UnitKind::kNone;
  int unit = -1;  // 0..GridSize()-1
  friend bool operator==(const UnitRef&, const UnitRef&) = default;
};

// Everything a step highlights on the grid.
struct StepFocus {
  std::vector<UnitRef> units;    // at most two: a claim names its line and its box
  std::vector<CellFocus> cells;  // indexed by cell, 1..CellCount(); element 0 unused
  // The corners of a deadly rectangle in the step's order; zeros otherwise.
  std::array<std::int16_t, 4> corners{};
};

// What `steps[index]` speaks of. `before` and `after` are the candidates
// just before and just after the step (equal for a step that changes
// nothing itself); `board` lends the grid's size and units. A claim or a
// naked pair strikes what the removals that carry it out take, up to the
// next finding. `index` must be below steps.size().
StepFocus FocusOfStep(std::span<const Step> steps, std::size_t index, const Board& board,
                      const Board::CandidateArray& before, const Board::CandidateArray& after);

// What a step the engine has no kind for (an expert technique's) shows:
// its units, the cells of its finding with the digits it is about in
// each, and the cells it decides with their digit.
struct FocusOutline {
  std::vector<UnitRef> units;
  std::vector<std::pair<int, DigitMask>> finding;
  std::vector<std::pair<int, DigitMask>> placed;
};

// The focus of such a step: its outline, and every candidate it took
// (the difference of `before` and `after`) struck.
StepFocus FocusOfOutline(const FocusOutline& outline, const Board& board,
                         const Board::CandidateArray& before, const Board::CandidateArray& after);

// The finding a removal carries out: the index of the claim, pair or other
// finding step it follows; `index` itself when it is no removal, and
// steps.size() when no finding precedes it.
std::size_t FindingOf(std::span<const Step> steps, std::size_t index);

}  // namespace korvani
