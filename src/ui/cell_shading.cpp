// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/cell_shading.h"

#include "game/game.h"

namespace korvani::ui {

CellShade ShadeOf(const Game& game, int cell, const Highlights& highlights) {
  const GridShape& shape = game.Shape();
  if (!shape.Contains(cell)) return CellShade::kNone;
  const int focus = game.FocusCell();
  if (cell == focus) return highlights.focus_cell ? CellShade::kFocus : CellShade::kNone;
  const char focus_digit = game.Cell(focus).digit;
  if (highlights.same_digit && focus_digit != '0' && game.Cell(cell).digit == focus_digit) {
    return CellShade::kSameDigit;
  }
  if (highlights.peers && shape.ArePeers(cell, focus)) return CellShade::kPeer;
  return CellShade::kNone;
}

}  // namespace korvani::ui
