// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/expert/cell_set.h"
#include "engine/expert/geometry.h"

namespace korvani::expert {

// The state the expert techniques read and change: the value of every
// decided cell and the candidates of every open cell of a 9x9 grid, with
// the open cells of each digit kept beside them for the patterns that work
// digit by digit. Cells are 0..80, digits 1..9.
class CandidateGrid {
 public:
  // An empty grid: every cell open with all nine candidates.
  CandidateGrid();

  // The grid of an 81-character GridString ("0" or "." empty, "1"-"9" a
  // given): givens placed, every open cell left with the digits no given
  // of its row, column or box holds. nullopt for any other text. Clashing
  // givens are accepted here; Contradiction() then reports them.
  static std::optional<CandidateGrid> FromGridString(std::string_view grid);

  int Value(int cell) const { return values_[cell]; }
  bool IsOpen(int cell) const { return values_[cell] == 0; }
  Digits Candidates(int cell) const { return candidates_[cell]; }
  bool Has(int cell, int digit) const { return (candidates_[cell] & DigitBit(digit)) != 0; }
  // The open cells that still hold `digit` as a candidate.
  CellSet CellsWith(int digit) const { return digit_cells_[digit - 1]; }
  CellSet OpenCells() const { return open_; }
  int OpenCount() const { return open_.Count(); }
  bool IsSolved() const { return open_.Empty(); }

  // Decides `cell` (open; not checked) as `digit` and removes `digit` from
  // the candidates of its peers.
  void Place(int cell, int digit);
  // Removes `digit` from the candidates of `cell`; false when it was not
  // there.
  bool Eliminate(int cell, int digit);
  // Replaces the candidates of an open cell; for positions set up by hand.
  void SetCandidates(int cell, Digits digits);

  // True when the grid cannot be completed as it stands: an open cell
  // without candidates, a unit where a digit has neither a place nor a
  // cell holding it, or a digit decided twice in one unit.
  bool Contradiction() const;

  // The values as a GridString, "0" for open cells.
  std::string ToGridString() const;

 private:
  std::array<std::uint8_t, kCellCount> values_{};
  std::array<Digits, kCellCount> candidates_{};
  std::array<CellSet, 9> digit_cells_{};
  CellSet open_;
};

}  // namespace korvani::expert
