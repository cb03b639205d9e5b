// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

class QAbstractScrollArea;

namespace korvani::ui {

// Gives a text view or a table a frame in the highlight colour while it
// has the keyboard focus: the style draws such views the same with and
// without it, so a player who tabs there would not see where the keys go.
void ShowFocusFrame(QAbstractScrollArea& view);

}  // namespace korvani::ui
