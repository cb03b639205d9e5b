// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/grid_check.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/exhaustive_solver.h"

namespace korvani {
namespace {

// The 0-based digit number of `ch` for a grid of `grid_size`, -1 if none.
int DigitIndex(char ch, int grid_size) {
  const std::size_t place = kAllDigits.find(ch);
  if (place == std::string_view::npos || static_cast<int>(place) >= grid_size) return -1;
  return static_cast<int>(place);
}

// The 1-based label of a cell: its row letter and column number ("C7").
std::string CellLabel(int cell, int grid_size) {
  return std::string(1, static_cast<char>('A' + cell / grid_size)) +
         std::to_string(cell % grid_size + 1);
}

enum class UnitKind { kRow, kColumn, kBox };

// The cell (0-based) at place t of unit `unit` of `kind`.
int CellOfUnit(UnitKind kind, int unit, int t, int box_size) {
  const int grid_size = box_size * box_size;
  switch (kind) {
    case UnitKind::kRow:
      return unit * grid_size + t;
    case UnitKind::kColumn:
      return t * grid_size + unit;
    case UnitKind::kBox:
      break;
  }
  const int row = (unit / box_size) * box_size + t / box_size;
  const int column = (unit % box_size) * box_size + t % box_size;
  return row * grid_size + column;
}

std::string UnitName(UnitKind kind, int unit) {
  switch (kind) {
    case UnitKind::kRow:
      return "row " + std::string(1, static_cast<char>('A' + unit));
    case UnitKind::kColumn:
      return "column " + std::to_string(unit + 1);
    case UnitKind::kBox:
      break;
  }
  return "one box";
}

// Whether any digit stands twice in a row, column or box, in one pass
// over the cells: most grids have no clash, and a command reads thousands.
template <int kBox>
bool AnyConflictOf(std::string_view grid) {
  constexpr int kSize = kBox * kBox;
  std::array<std::uint32_t, kSize> rows{}, columns{}, boxes{};
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      const char ch = grid[static_cast<std::size_t>(row * kSize + column)];
      const int digit = ch >= '1' && ch <= '9'   ? ch - '1'
                        : ch >= 'A' && ch <= 'G' ? ch - 'A' + 9
                                                 : -1;
      if (digit < 0 || digit >= kSize) continue;
      const std::uint32_t bit = std::uint32_t{1} << digit;
      const int box = (row / kBox) * kBox + column / kBox;
      if (((rows[row] | columns[column] | boxes[box]) & bit) != 0) return true;
      rows[row] |= bit;
      columns[column] |= bit;
      boxes[box] |= bit;
    }
  }
  return false;
}

bool AnyConflict(std::string_view grid, int box_size) {
  return box_size == 3 ? AnyConflictOf<3>(grid) : AnyConflictOf<4>(grid);
}

// The first digit that stands twice in one unit, described for the user, or
// "" when there is none. Each unit's row, column and box are looked at in
// turn, so the pair named is the first one a reader scanning from the top
// left would meet.
std::string FirstConflict(std::string_view grid, int box_size) {
  if (!AnyConflict(grid, box_size)) return "";
  const int grid_size = box_size * box_size;
  for (int unit = 0; unit < grid_size; ++unit) {
    for (UnitKind kind : {UnitKind::kRow, UnitKind::kColumn, UnitKind::kBox}) {
      std::array<int, kMaxGridSize> first_cell;
      first_cell.fill(-1);
      for (int t = 0; t < grid_size; ++t) {
        const int cell = CellOfUnit(kind, unit, t, box_size);
        const int digit = DigitIndex(grid[static_cast<std::size_t>(cell)], grid_size);
        if (digit < 0) continue;
        int& first = first_cell[static_cast<std::size_t>(digit)];
        if (first >= 0) {
          return "has " + std::string(1, kAllDigits[static_cast<std::size_t>(digit)]) +
                 " twice in " + UnitName(kind, unit) + " (" + CellLabel(first, grid_size) +
                 " and " + CellLabel(cell, grid_size) + ")";
        }
        first = cell;
      }
    }
  }
  return "";
}

bool HasRightLength(std::string_view grid, int box_size) {
  if (box_size != 3 && box_size != 4) return false;
  const std::size_t cells = static_cast<std::size_t>(box_size) * box_size * box_size * box_size;
  return grid.size() == cells;
}

}  // namespace

bool HasNoConflicts(std::string_view grid, int box_size) {
  return HasRightLength(grid, box_size) && FirstConflict(grid, box_size).empty();
}

std::string DescribeClash(std::string_view grid, int box_size) {
  if (!HasRightLength(grid, box_size)) return "";
  return FirstConflict(grid, box_size);
}

Uniqueness CheckUniqueness(std::string_view grid, int box_size) {
  return CheckUniqueness(grid, box_size, kUniquenessNodeLimit);
}

Uniqueness CheckUniqueness(std::string_view grid, int box_size, std::int64_t node_limit) {
  const ExhaustiveResult found = SolveExhaustive(grid, box_size, 2, node_limit);
  switch (found.status) {
    case ExhaustiveStatus::kNodeLimit:
      return Uniqueness::kUnsettled;
    case ExhaustiveStatus::kBadGrid:
      return Uniqueness::kNoSolution;
    case ExhaustiveStatus::kComplete:
      break;
  }
  if (found.solutions == 0) return Uniqueness::kNoSolution;
  return found.solutions == 1 ? Uniqueness::kUnique : Uniqueness::kSeveralSolutions;
}

bool IsCompleteValidGrid(std::string_view grid, int box_size) {
  if (!HasNoConflicts(grid, box_size)) return false;
  // With no repeats, a full grid holds every digit once in every unit.
  const int grid_size = box_size * box_size;
  for (char ch : grid) {
    if (DigitIndex(ch, grid_size) < 0) return false;
  }
  return true;
}

}  // namespace korvani
