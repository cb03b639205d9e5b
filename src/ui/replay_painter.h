// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include "ui/board_scene.h"

class QPainter;

namespace korvani {
class SolveReplay;
}

namespace korvani::ui {

// How thick the outline round a unit is drawn on a board of `geometry`.
qreal UnitOutlineWidth(const BoardGeometry& geometry);

// Paints the grid of `scene` as `replay` shows it, over the board's frame
// and bars: every cell tinted by the part it plays in the step, decided
// cells with their digit (the solve's start in the given ink, the rest in
// the solved ink), open cells with the candidates the solver saw, the
// step's digits bold and the candidates it takes struck out, the units
// outlined, a guess fenced with a broken line and a deadly rectangle drawn
// corner to corner. The player's own marks are not shown.
void PaintReplay(QPainter& painter, const BoardScene& scene, const SolveReplay& replay);

}  // namespace korvani::ui
