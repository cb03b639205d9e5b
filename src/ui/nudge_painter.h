// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include "ui/board_scene.h"

class QPainter;

namespace korvani::ui {

// Paints over the game's cells of `scene` what the nudge shown points at,
// in the replay's colours so that "Show me how" looks the same: its rows,
// columns and boxes outlined, the cells of a pattern without one ringed,
// and from the second nudge on the cell the hint decides tinted and ringed.
// Draws nothing while no nudge is shown.
void PaintNudge(QPainter& painter, const BoardScene& scene);

}  // namespace korvani::ui
