// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string_view>
#include <vector>

namespace korvani {

// The sizes of a grid and where its cells lie, for code that needs no
// engine. Cells are numbered 1..CellCount() in row-major order; rows,
// columns and boxes count from 0, boxes row by row.
class GridShape {
 public:
  // `box_size` is 3 (9x9) or 4 (16x16); any other value is taken as 3.
  explicit GridShape(int box_size = 3);

  int BoxSize() const { return box_size_; }
  int GridSize() const { return box_size_ * box_size_; }
  int CellCount() const { return GridSize() * GridSize(); }
  // DigitSet: the first GridSize() characters of "123456789ABCDEFG".
  std::string_view Digits() const;

  // For a cell in 1..CellCount() (not checked).
  int RowOf(int cell) const { return (cell - 1) / GridSize(); }
  int ColumnOf(int cell) const { return (cell - 1) % GridSize(); }
  int BoxOf(int cell) const {
    return box_size_ * (RowOf(cell) / box_size_) + ColumnOf(cell) / box_size_;
  }
  // The cell at 0-based `row` and `column` (not checked).
  int CellAt(int row, int column) const { return row * GridSize() + column + 1; }
  bool Contains(int cell) const { return cell >= 1 && cell <= CellCount(); }

  // The 1-based place of `ch` in DigitSet, compared case-sensitively; 0
  // when `ch` is no digit of this grid ("0" included).
  int DigitNumber(char ch) const;
  // The digit with 1-based place `number` (1..GridSize(), not checked).
  char DigitChar(int number) const;

  // True when two different cells share a row, column or box.
  bool ArePeers(int a, int b) const;
  // The peers of `cell` in increasing order; empty for a cell out of range.
  std::vector<int> Peers(int cell) const;

 private:
  int box_size_;
};

}  // namespace korvani
