// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <vector>

namespace korvani::ui {

// The pencil marks of one cell: bit d-1 stands for the digit whose 1-based
// number in DigitSet is d (so 16 bits cover a 16x16 grid).
using MarkMask = std::uint32_t;

// The bit of digit number `digit` (1..16); 0 for anything out of range.
constexpr MarkMask MarkBit(int digit) {
  return digit >= 1 && digit <= 16 ? MarkMask{1} << (digit - 1) : MarkMask{0};
}

// The player's pencil marks for every cell of the grid. They live beside
// the cells, never on the board or in grid files: marks are notes, not
// digits. Cells are indexed 1..CellCount like txtCELL.
class PencilMarks {
 public:
  // Forgets every mark and sizes the store for `cell_count` cells.
  void Reset(int cell_count);
  int CellCount() const { return static_cast<int>(marks_.size()); }

  // The marks of `cell`; 0 for a cell out of range.
  MarkMask Marks(int cell) const;
  // Replaces the marks of `cell`; ignored out of range. Bits above the
  // grid size are the caller's to avoid.
  void SetMarks(int cell, MarkMask marks);
  bool Has(int cell, int digit) const { return (Marks(cell) & MarkBit(digit)) != 0; }
  bool AnyMarks() const;

 private:
  std::vector<MarkMask> marks_;
};

// The cells that share a row, column or box with `cell` (1-based, for a
// grid of `box_size` 3 or 4), each once, `cell` itself excluded.
std::vector<int> PeerCells(int cell, int box_size);

}  // namespace korvani::ui
