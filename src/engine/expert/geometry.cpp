// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/geometry.h"

namespace korvani::expert {

std::string CellName(int cell) {
  return std::string(1, static_cast<char>('A' + RowOf(cell))) + std::to_string(ColumnOf(cell) + 1);
}

std::string UnitName(int unit) {
  const int index = IndexInKind(unit);
  switch (KindOfUnit(unit)) {
    case UnitKind::kRow:
      return "row " + std::string(1, static_cast<char>('A' + index));
    case UnitKind::kColumn:
      return "column " + std::to_string(index + 1);
    default:
      return "block " + CellName(kUnitCells[unit][0]);
  }
}

}  // namespace korvani::expert
