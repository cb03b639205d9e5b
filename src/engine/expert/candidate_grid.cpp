// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/candidate_grid.h"

namespace korvani::expert {

CandidateGrid::CandidateGrid() {
  candidates_.fill(kAllNine);
  digit_cells_.fill(CellSet::All());
  open_ = CellSet::All();
}

std::optional<CandidateGrid> CandidateGrid::FromGridString(std::string_view grid) {
  if (grid.size() != kCellCount) return std::nullopt;
  CandidateGrid result;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const char ch = grid[static_cast<std::size_t>(cell)];
    if (ch == '0' || ch == '.') continue;
    if (ch < '1' || ch > '9') return std::nullopt;
  }
  for (int cell = 0; cell < kCellCount; ++cell) {
    const char ch = grid[static_cast<std::size_t>(cell)];
    if (ch < '1' || ch > '9') continue;
    const int digit = ch - '0';
    // A clashing given keeps its digit even when an earlier given of its
    // unit took the candidate away, so that Contradiction() can see it.
    result.candidates_[cell] |= DigitBit(digit);
    result.Place(cell, digit);
  }
  return result;
}

void CandidateGrid::Place(int cell, int digit) {
  values_[cell] = static_cast<std::uint8_t>(digit);
  for (Digits rest = candidates_[cell]; rest != 0; rest &= rest - 1) {
    digit_cells_[FirstDigit(rest) - 1].Remove(cell);
  }
  candidates_[cell] = 0;
  open_.Remove(cell);
  const Digits bit = DigitBit(digit);
  for (int peer : kPeers[cell] & digit_cells_[digit - 1]) candidates_[peer] &= ~bit;
  digit_cells_[digit - 1] = digit_cells_[digit - 1].AndNot(kPeers[cell]);
}

bool CandidateGrid::Eliminate(int cell, int digit) {
  const Digits bit = DigitBit(digit);
  if ((candidates_[cell] & bit) == 0) return false;
  candidates_[cell] &= ~bit;
  digit_cells_[digit - 1].Remove(cell);
  return true;
}

void CandidateGrid::SetCandidates(int cell, Digits digits) {
  candidates_[cell] = digits & kAllNine;
  for (int d = 1; d <= 9; ++d) {
    if (Has(cell, d)) {
      digit_cells_[d - 1].Add(cell);
    } else {
      digit_cells_[d - 1].Remove(cell);
    }
  }
}

bool CandidateGrid::Contradiction() const {
  for (int cell : open_) {
    if (candidates_[cell] == 0) return true;
  }
  for (int unit = 0; unit < kUnitCount; ++unit) {
    Digits placed = 0;
    Digits possible = 0;
    for (int cell : kUnitCells[unit]) {
      const int value = values_[cell];
      if (value != 0) {
        if ((placed & DigitBit(value)) != 0) return true;
        placed |= DigitBit(value);
      }
      possible |= candidates_[cell];
    }
    if ((placed | possible) != kAllNine) return true;
  }
  return false;
}

std::string CandidateGrid::ToGridString() const {
  std::string grid(kCellCount, '0');
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (values_[cell] != 0)
      grid[static_cast<std::size_t>(cell)] = static_cast<char>('0' + values_[cell]);
  }
  return grid;
}

}  // namespace korvani::expert
