// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/digits.h"

namespace korvani {

// The kinds of unit; numbers of units run 0..GridSize()-1 within a kind.
enum class UnitKind : std::uint8_t { kNone, kRow, kColumn, kBox };

// The board of one grid: its size, the unit table, every cell's candidates,
// the givens and the grid as text. Cell indices are 1-based, 1..CellCount(),
// in row-major order; rows, columns, boxes and positions in a box are
// 0-based. Every change of a candidate set goes through SetMask or
// RemoveDigits, so that the change clocks (which let the techniques skip
// units nothing has touched) stay true.
class Board {
 public:
  using UnitCells = std::array<std::int16_t, kMaxGridSize>;
  // Unit numbers for the change clocks: rows from kRowUnits, columns from
  // kColumnUnits, boxes from kBoxUnits.
  static constexpr int kRowUnits = 0;
  static constexpr int kColumnUnits = kMaxGridSize;
  static constexpr int kBoxUnits = 2 * kMaxGridSize;
  static constexpr int kUnitSlots = 3 * kMaxGridSize;

  // --- Size and tables --------------------------------------------------
  // The box side: 0 before the first Init, then 3 or 4. Whoever owns the
  // board writes it before Init; other values are not supported.
  int BoxSize() const { return box_size_; }
  void SetBoxSize(int box_size) { box_size_ = box_size; }
  int GridSize() const { return grid_size_; }
  int GridMax() const { return grid_size_ - 1; }
  int CellCount() const { return cell_count_; }
  const std::string& DigitSet() const { return digit_set_; }
  DigitMask FullMask() const { return full_mask_; }

  // Sets the board up for BoxSize() (0 becomes 3): sizes, DigitSet and the
  // unit table. Leaves every cell's candidates and value empty.
  void Init();
  // An empty grid: no givens, every candidate open, GridString all "0".
  void Clear();
  // Records `digit` (a character of DigitSet; not checked) as the given of
  // `cell` (1..CellCount(); not checked). Candidates are not touched.
  void SetGiven(int cell, char digit);
  // The givens as a GridString: CellCount() characters, "0" where empty.
  const std::string& GridString() const { return grid_string_; }

  // Entry (x, y, layer) of the unit table: layer 0 holds the cell at row x,
  // column y; layer 1 holds the cell at position y of box x.
  int UnitTable(int x, int y, int layer) const {
    return layer == 0 ? row_cells_[x][y] : box_cells_[x][y];
  }
  const UnitCells& RowCells(int row) const { return row_cells_[row]; }
  const UnitCells& ColumnCells(int column) const { return column_cells_[column]; }
  const UnitCells& BoxCells(int box) const { return box_cells_[box]; }
  const UnitCells& CellsOf(UnitKind kind, int unit) const {
    return kind == UnitKind::kRow      ? row_cells_[unit]
           : kind == UnitKind::kColumn ? column_cells_[unit]
                                       : box_cells_[unit];
  }
  // A cell's row and column without the cells of its own box, in order
  // (GridSize() - BoxSize() entries each).
  const UnitCells& RowOutsideBox(int cell) const { return row_outside_box_[cell]; }
  const UnitCells& ColumnOutsideBox(int cell) const { return column_outside_box_[cell]; }

  int RowOf(int cell) const { return row_of_[cell]; }
  int ColumnOf(int cell) const { return column_of_[cell]; }
  int BoxOf(int cell) const { return box_of_[cell]; }
  int CellAt(int row, int column) const { return row * grid_size_ + column + 1; }
  // The top-left cell of `box`.
  int BoxCorner(int box) const { return box_cells_[box][0]; }
  // The digit number of `ch` in DigitSet, 0 when it is not a digit there.
  int DigitNumber(char ch) const {
    int d = 0;
    if (ch >= '1' && ch <= '9') {
      d = ch - '0';
    } else if (ch >= 'A' && ch <= 'G') {
      d = ch - 'A' + 10;
    }
    return d <= grid_size_ ? d : 0;
  }
  char DigitChar(int digit_number) const { return kAllDigits[digit_number - 1]; }

  // --- Candidates and givens -------------------------------------------
  DigitMask Mask(int cell) const { return candidates_[cell]; }
  // The candidate text of `cell` in DigitSet order ("" when none is left).
  std::string Candidates(int cell) const;
  // Replaces the candidates of `cell`; characters outside DigitSet are
  // ignored. For tests and tools that set up a position by hand.
  void SetCandidates(int cell, std::string_view text);
  // Replaces the candidates of `cell` with `mask`.
  void SetMask(int cell, DigitMask mask) {
    candidates_[cell] = mask;
    Touch(cell);
  }
  // Takes `digits` out of the candidates of `cell` (digits it lacks are
  // ignored).
  void RemoveDigits(int cell, DigitMask digits) {
    candidates_[cell] &= ~digits;
    Touch(cell);
  }
  // Takes `digit` (one digit) from every peer of `cell` that holds it among
  // several candidates: the cells of the box by position, then those of
  // the row and of the column outside the box. `on_single(peer, kind,
  // unit)` is called for each peer left with one candidate, with the unit
  // of `cell` it was met in; when it returns true the removals stop there
  // and so does this call, returning true.
  template <class OnSingle>
  bool RemoveFromPeers(int cell, DigitMask digit, OnSingle on_single) {
    const int outside = grid_size_ - box_size_;
    return RemoveFromUnit(digit, box_cells_[box_of_[cell]].data(), grid_size_, UnitKind::kBox,
                          box_of_[cell], on_single) ||
           RemoveFromUnit(digit, row_outside_box_[cell].data(), outside, UnitKind::kRow,
                          row_of_[cell], on_single) ||
           RemoveFromUnit(digit, column_outside_box_[cell].data(), outside, UnitKind::kColumn,
                          column_of_[cell], on_single);
  }
  // The given of `cell` ('\0' when none).
  char Given(int cell) const { return cell_values_[cell]; }
  // The given of `cell` as a one-character text, or "".
  std::string CellValues(int cell) const;

  // --- Whole-board copies (the guessing stage saves and restores) --------
  using CandidateArray = std::array<DigitMask, kMaxCellCount + 1>;
  const CandidateArray& AllMasks() const { return candidates_; }
  void RestoreMasks(const CandidateArray& masks) {
    candidates_ = masks;
    TouchAll();
  }

  // --- Change clocks -----------------------------------------------------
  std::uint64_t ChangeClock() const { return change_clock_; }
  std::uint64_t UnitChangedAt(int unit) const { return unit_changed_at_[unit]; }
  void TouchAll() {
    ++change_clock_;
    unit_changed_at_.fill(change_clock_);
  }

  // --- Labels ------------------------------------------------------------
  // The label of a cell: its row letter and 1-based column number ("C7").
  std::string CellLabel(int cell) const;
  void AppendCellLabel(std::string& out, int cell) const;
  void AppendCandidateText(std::string& out, int cell) const;

 private:
  template <class OnSingle>
  bool RemoveFromUnit(DigitMask digit, const std::int16_t* cells, int count, UnitKind kind,
                      int unit, OnSingle& on_single) {
    for (int i = 0; i < count; ++i) {
      const int peer = cells[i];
      const DigitMask m = candidates_[peer];
      if ((m & digit) == 0 || !HasSeveral(m)) continue;
      const DigitMask left = m & ~digit;
      candidates_[peer] = left;
      Touch(peer);
      if (IsSingle(left) && on_single(peer, kind, unit)) return true;
    }
    return false;
  }
  void Touch(int cell) {
    // Read everything before the first store: the compiler must assume a
    // store to the clocks may change the small tables or the clock itself.
    const int row = row_of_[cell];
    const int column = column_of_[cell];
    const int box = box_of_[cell];
    const std::uint64_t now = ++change_clock_;
    unit_changed_at_[kRowUnits + row] = now;
    unit_changed_at_[kColumnUnits + column] = now;
    unit_changed_at_[kBoxUnits + box] = now;
  }

  int box_size_ = 0;
  int grid_size_ = 0;
  int cell_count_ = 0;
  std::string digit_set_;
  DigitMask full_mask_ = 0;
  std::array<UnitCells, kMaxGridSize> row_cells_{};
  std::array<UnitCells, kMaxGridSize> column_cells_{};
  std::array<UnitCells, kMaxGridSize> box_cells_{};
  std::array<std::int8_t, kMaxCellCount + 1> row_of_{};
  std::array<std::int8_t, kMaxCellCount + 1> column_of_{};
  std::array<std::int8_t, kMaxCellCount + 1> box_of_{};
  // Filled by Init for the cells of the size; left uninitialised until
  // then, since a fresh board per solve would otherwise clear 16 KB.
  std::array<UnitCells, kMaxCellCount + 1> row_outside_box_;
  std::array<UnitCells, kMaxCellCount + 1> column_outside_box_;

  std::uint64_t change_clock_ = 0;
  std::array<std::uint64_t, kUnitSlots> unit_changed_at_{};

  CandidateArray candidates_{};
  std::array<char, kMaxCellCount + 1> cell_values_{};  // '\0' when empty
  std::string grid_string_;
};

}  // namespace korvani
