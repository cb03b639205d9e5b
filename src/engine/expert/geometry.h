// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/expert/cell_set.h"

// The fixed shape of a 9x9 grid: its cells, units and peers, computed at
// compile time. Cells are 0..80 in row-major order; units are numbered rows
// 0-8, columns 9-17, boxes 18-26.
namespace korvani::expert {

inline constexpr int kCellCount = 81;
inline constexpr int kUnitCount = 27;

enum class UnitKind : std::uint8_t { kNone, kRow, kColumn, kBox };

constexpr int RowOf(int cell) { return cell / 9; }
constexpr int ColumnOf(int cell) { return cell % 9; }
constexpr int BoxOf(int cell) { return (cell / 27) * 3 + (cell % 9) / 3; }
constexpr int CellAt(int row, int column) { return row * 9 + column; }
constexpr int RowUnit(int row) { return row; }
constexpr int ColumnUnit(int column) { return 9 + column; }
constexpr int BoxUnit(int box) { return 18 + box; }
constexpr UnitKind KindOfUnit(int unit) {
  return unit < 9 ? UnitKind::kRow : unit < 18 ? UnitKind::kColumn : UnitKind::kBox;
}
// The row, column or box number (0..8) of a unit.
constexpr int IndexInKind(int unit) { return unit % 9; }

namespace detail {

constexpr std::array<std::array<std::int8_t, 9>, kUnitCount> MakeUnitCells() {
  std::array<std::array<std::int8_t, 9>, kUnitCount> units{};
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      units[RowUnit(i)][j] = static_cast<std::int8_t>(CellAt(i, j));
      units[ColumnUnit(i)][j] = static_cast<std::int8_t>(CellAt(j, i));
      units[BoxUnit(i)][j] =
          static_cast<std::int8_t>(CellAt((i / 3) * 3 + j / 3, (i % 3) * 3 + j % 3));
    }
  }
  return units;
}

}  // namespace detail

// The cells of each unit in reading order (a box row by row).
inline constexpr std::array<std::array<std::int8_t, 9>, kUnitCount> kUnitCells =
    detail::MakeUnitCells();

namespace detail {

constexpr std::array<CellSet, kUnitCount> MakeUnitSets() {
  std::array<CellSet, kUnitCount> sets{};
  for (int u = 0; u < kUnitCount; ++u) {
    for (int cell : kUnitCells[u]) sets[u].Add(cell);
  }
  return sets;
}

constexpr std::array<CellSet, kCellCount> MakePeers() {
  std::array<CellSet, kCellCount> peers{};
  const auto units = MakeUnitSets();
  for (int cell = 0; cell < kCellCount; ++cell) {
    peers[cell] = units[RowUnit(RowOf(cell))] | units[ColumnUnit(ColumnOf(cell))] |
                  units[BoxUnit(BoxOf(cell))];
    peers[cell].Remove(cell);
  }
  return peers;
}

}  // namespace detail

inline constexpr std::array<CellSet, kUnitCount> kUnitSets = detail::MakeUnitSets();
// The 20 cells that share a row, column or box with each cell.
inline constexpr std::array<CellSet, kCellCount> kPeers = detail::MakePeers();

namespace detail {

constexpr std::array<std::array<std::int8_t, kCellCount>, kUnitCount> MakePositions() {
  std::array<std::array<std::int8_t, kCellCount>, kUnitCount> positions{};
  for (int u = 0; u < kUnitCount; ++u) {
    for (int i = 0; i < 9; ++i) positions[u][kUnitCells[u][i]] = static_cast<std::int8_t>(i);
  }
  return positions;
}

}  // namespace detail

// Where a cell stands within a unit that holds it (0..8, the order of
// kUnitCells); 0 for a cell outside the unit.
inline constexpr std::array<std::array<std::int8_t, kCellCount>, kUnitCount> kPositionInUnit =
    detail::MakePositions();

// The three units of a cell: its row, its column and its box.
constexpr std::array<int, 3> UnitsOf(int cell) {
  return {RowUnit(RowOf(cell)), ColumnUnit(ColumnOf(cell)), BoxUnit(BoxOf(cell))};
}

// True when two different cells share a unit.
constexpr bool SeeEachOther(int a, int b) { return kPeers[a].Has(b); }

// The cells that see every cell of `cells` (none of `cells` itself).
constexpr CellSet CommonPeers(CellSet cells) {
  CellSet common = CellSet::All();
  for (int cell : cells) common &= kPeers[cell];
  return common;
}

// The label of a cell as the step log writes it: row letter and 1-based
// column, "A1" to "I9".
std::string CellName(int cell);
// "row B", "column 7" or "block B4" (a box named by its top-left cell).
std::string UnitName(int unit);

}  // namespace korvani::expert
