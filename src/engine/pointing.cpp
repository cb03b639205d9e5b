// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/solver.h"

namespace korvani {

bool Solver::ReducePointing() {
  current_method_ = Method::kPointing;
  bool result = false;
  const int grid_size = board_.GridSize();
  const int box_size = board_.BoxSize();
  // The digits still a candidate of an open cell in each row and each
  // column of the box (0-based inside the box). Built once per box.
  std::array<DigitMask, kMaxBoxSize> row_digits{};
  std::array<DigitMask, kMaxBoxSize> column_digits{};

  for (int box = 0; box < grid_size; ++box) {
    // The box's cells and those of the lines through it decide its finds.
    const int band = box / box_size;
    const int stack = box % box_size;
    bool unchanged = Unchanged(pointing_clean_at_, Board::kBoxUnits + box);
    for (int k = 0; k < box_size && unchanged; ++k) {
      const std::uint64_t clean = pointing_clean_at_[Board::kBoxUnits + box];
      unchanged = board_.UnitChangedAt(Board::kRowUnits + band * box_size + k) < clean &&
                  board_.UnitChangedAt(Board::kColumnUnits + stack * box_size + k) < clean;
    }
    if (unchanged) continue;
    const std::uint64_t clock_at_start = board_.ChangeClock();
    const Board::UnitCells& cells = board_.BoxCells(box);
    row_digits.fill(0);
    column_digits.fill(0);
    for (int i = 0; i < grid_size; ++i) {
      const DigitMask m = board_.Mask(cells[i]);
      if (!HasSeveral(m)) continue;
      row_digits[i / box_size] |= m;
      column_digits[i % box_size] |= m;
    }

    for (int part = 0; part < 2; ++part) {
      const bool rows = part == 0;
      const auto& lines = rows ? row_digits : column_digits;
      // Digits met in exactly one line of the box point along that line.
      DigitMask once = 0, twice = 0;
      for (int k = 0; k < box_size; ++k) {
        twice |= once & lines[k];
        once |= lines[k];
      }
      for (DigitMask pointing = once & ~twice; pointing != 0; pointing &= pointing - 1) {
        const DigitMask digit = LowestDigit(pointing);
        int k = 0;
        while ((lines[k] & digit) == 0) ++k;
        const int line = (rows ? band : stack) * box_size + k;
        const UnitKind kind = rows ? UnitKind::kRow : UnitKind::kColumn;
        const Board::UnitCells& line_cells = board_.CellsOf(kind, line);
        bool logged = false;
        const int own_part = rows ? stack : band;
        for (int j = 0; j < grid_size; ++j) {
          if (j == own_part * box_size) j += box_size;  // the box's own cells
          if (j >= grid_size) break;
          const int cell = line_cells[j];
          const DigitMask m = board_.Mask(cell);
          if (!HasSeveral(m) || (m & digit) == 0) continue;
          NoteMethod(Method::kPointing);
          if (!logged) {
            Take({.kind = StepKind::kPointingClaim,
                  .method = Method::kPointing,
                  .unit_kind = kind,
                  .unit = static_cast<std::int8_t>(line),
                  .cell = static_cast<std::int16_t>(cells[0]),
                  .digits = digit});
            result = true;
            logged = true;
          }
          board_.RemoveDigits(cell, digit);
          const DigitMask left = board_.Mask(cell);
          Take({.kind = StepKind::kRemoval,
                .method = Method::kPointing,
                .unit_kind = kind,
                .unit = static_cast<std::int8_t>(line),
                .cell = static_cast<std::int16_t>(cell),
                .digits = digit,
                .left = left});
          if (IsSingle(left)) {
            if (HintStop()) return result;
            PlaceCell(cell);
          }
        }
      }
    }
    if (board_.ChangeClock() == clock_at_start) {
      NoteClean(pointing_clean_at_, Board::kBoxUnits + box);
    }
  }
  return result;
}

}  // namespace korvani
