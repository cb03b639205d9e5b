// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/board.h"

namespace korvani {

void Board::Init() {
  if (box_size_ == 0) box_size_ = 3;
  grid_size_ = box_size_ * box_size_;
  cell_count_ = grid_size_ * grid_size_;
  digit_set_ = std::string(kAllDigits.substr(0, static_cast<std::size_t>(grid_size_)));
  full_mask_ = (DigitMask{1} << grid_size_) - 1;

  row_cells_ = {};
  column_cells_ = {};
  box_cells_ = {};
  candidates_.fill(0);
  cell_values_.fill('\0');

  for (int x = 0; x < grid_size_; ++x) {
    for (int y = 0; y < grid_size_; ++y) {
      const auto cell = static_cast<std::int16_t>(x * grid_size_ + y + 1);
      row_cells_[x][y] = cell;
      column_cells_[y][x] = cell;
      row_of_[cell] = static_cast<std::int8_t>(x);
      column_of_[cell] = static_cast<std::int8_t>(y);
    }
  }
  // Boxes are numbered left to right, then top to bottom; the cells of a
  // box row by row.
  int box = 0;
  for (int band = 0; band < box_size_; ++band) {
    for (int stack = 0; stack < box_size_; ++stack) {
      const int top_left = grid_size_ * box_size_ * band + box_size_ * stack + 1;
      int position = 0;
      for (int m = 0; m < box_size_; ++m) {
        for (int f = 0; f < box_size_; ++f) {
          const int cell = grid_size_ * m + f + top_left;
          box_cells_[box][position++] = static_cast<std::int16_t>(cell);
          box_of_[cell] = static_cast<std::int8_t>(box);
        }
      }
      ++box;
    }
  }
  for (int cell = 1; cell <= cell_count_; ++cell) {
    int in_row = 0;
    int in_column = 0;
    for (int i = 0; i < grid_size_; ++i) {
      const int along_row = row_cells_[row_of_[cell]][i];
      const int along_column = column_cells_[column_of_[cell]][i];
      if (box_of_[along_row] != box_of_[cell]) {
        row_outside_box_[cell][in_row++] = static_cast<std::int16_t>(along_row);
      }
      if (box_of_[along_column] != box_of_[cell]) {
        column_outside_box_[cell][in_column++] = static_cast<std::int16_t>(along_column);
      }
    }
  }
  TouchAll();
}

void Board::Clear() {
  for (int i = 1; i <= cell_count_; ++i) {
    cell_values_[i] = '\0';
    candidates_[i] = full_mask_;
  }
  TouchAll();
  grid_string_.assign(static_cast<std::size_t>(cell_count_), '0');
}

void Board::SetGiven(int cell, char digit) {
  cell_values_[cell] = digit;
  if (digit != '\0') grid_string_[static_cast<std::size_t>(cell - 1)] = digit;
}

std::string Board::Candidates(int cell) const {
  std::string text;
  AppendCandidateText(text, cell);
  return text;
}

void Board::SetCandidates(int cell, std::string_view text) {
  DigitMask mask = 0;
  for (char ch : text) {
    const int d = DigitNumber(ch);
    if (d > 0) mask |= DigitBit(d);
  }
  SetMask(cell, mask);
}

std::string Board::CellValues(int cell) const {
  return cell_values_[cell] == '\0' ? std::string() : std::string(1, cell_values_[cell]);
}

void Board::AppendCandidateText(std::string& out, int cell) const {
  for (DigitMask m = candidates_[cell]; m != 0; m &= m - 1) out.push_back(DigitCharOf(m));
}

void Board::AppendCellLabel(std::string& out, int cell) const {
  const int row = (cell - 1) / grid_size_;
  const int column = cell - row * grid_size_;  // 1-based, at most 16
  out.push_back(static_cast<char>('A' + row));
  if (column >= 10) out.push_back('1');
  out.push_back(static_cast<char>('0' + column % 10));
}

std::string Board::CellLabel(int cell) const {
  std::string label;
  AppendCellLabel(label, cell);
  return label;
}

}  // namespace korvani
