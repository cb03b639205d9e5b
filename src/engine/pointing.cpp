// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/engine.h"

namespace korvani {

bool Engine::ReducePointing() {
  current_method_ = kMethodPointing;
  bool result = false;
  // The digits still a candidate of an open cell in each row and each
  // column of the box (0-based inside the box). Built once per box.
  constexpr int kMaxBoxSize = 4;
  std::array<DigitMask, kMaxBoxSize> row_digits{};
  std::array<DigitMask, kMaxBoxSize> column_digits{};
  std::string line_name;

  for (int box = 0; box < grid_size_; ++box) {
    // The box's cells and those of the lines through it decide its finds.
    const int first_row = (box / box_size_) * box_size_;
    const int first_column = (box % box_size_) * box_size_;
    bool unchanged = Unchanged(pointing_clean_at_, kBoxUnits + box);
    for (int k = 0; k < box_size_ && unchanged; ++k) {
      const std::uint64_t clean = pointing_clean_at_[kBoxUnits + box];
      unchanged = unit_changed_at_[kRowUnits + first_row + k] < clean &&
                  unit_changed_at_[kColumnUnits + first_column + k] < clean;
    }
    if (unchanged) continue;
    const std::uint64_t clock_at_start = change_clock_;
    const UnitCells& cells = box_cells_[box];
    row_digits.fill(0);
    column_digits.fill(0);
    for (int i = 0; i < grid_size_; ++i) {
      const DigitMask m = candidates_[cells[i]];
      if (!HasSeveral(m)) continue;
      row_digits[i / box_size_] |= m;
      column_digits[i % box_size_] |= m;
    }
    const int top_left = cells[0];
    const int band = box / box_size_;
    const int stack = box % box_size_;

    for (int part = 0; part < 2; ++part) {
      const bool rows = part == 0;
      const auto& lines = rows ? row_digits : column_digits;
      // Digits met in exactly one line of the box point along that line.
      DigitMask once = 0, twice = 0;
      for (int k = 0; k < box_size_; ++k) {
        twice |= once & lines[k];
        once |= lines[k];
      }
      for (DigitMask pointing = once & ~twice; pointing != 0; pointing &= pointing - 1) {
        const int d = std::countr_zero(pointing);
        const DigitMask digit = DigitMask{1} << d;
        int k = 0;
        while ((lines[k] & digit) == 0) ++k;
        const int line = (rows ? band : stack) * box_size_ + k;
        const UnitCells& line_cells = rows ? row_cells_[line] : column_cells_[line];
        line_name.clear();
        const char digit_char = kAllDigits[d];
        const std::string_view digit_text(&digit_char, 1);
        bool logged = false;
        const int own_part = rows ? stack : band;
        for (int j = 0; j < grid_size_; ++j) {
          if (j == own_part * box_size_) j += box_size_;  // the box's own cells
          if (j >= grid_size_) break;
          const int cell = line_cells[j];
          const DigitMask m = candidates_[cell];
          if (!HasSeveral(m) || (m & digit) == 0) continue;
          NoteMethod(kMethodPointing);
          if (!logged) {
            if (log_text_enabled_) {
              line_name =
                  rows ? std::string(1, static_cast<char>('A' + line)) : std::to_string(line + 1);
            }
            LogStep(kMethodPointing, rows ? 'R' : 'C', top_left, digit_text, line_name);
            result = true;
            logged = true;
          }
          candidates_[cell] &= ~digit;
          Touch(cell);
          LogStep(kMethodPointing, '\0', cell, digit_text);
          if (IsSingle(candidates_[cell])) {
            if (hint_stop_) return result;
            PlaceCell(cell);
          }
        }
      }
    }
    if (change_clock_ == clock_at_start) NoteClean(pointing_clean_at_, kBoxUnits + box);
  }
  return result;
}

}  // namespace korvani
