// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

class QWidget;

namespace korvani::ui {

// Makes the top-level `window` fit the available area of its screen (the
// screen less its panels): no larger than that area, frame included, as
// far as the window's least size allows, and moved inside it.
void KeepOnScreen(QWidget& window);

}  // namespace korvani::ui
