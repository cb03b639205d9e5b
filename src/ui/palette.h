// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QColor>

namespace korvani::ui {

// The colours of the main window. Givens orange and rejected-character
// black carry meaning for the player; the rest is decoration.
inline const QColor kGivenColor{255, 128, 0};    // givens, and every cell after a clear
inline const QColor kPlainColor{0, 0, 0};        // a cell emptied of a bad character
inline const QColor kSolvedColor{30, 100, 200};  // digits the solver filled in
inline const QColor kCellColor{255, 255, 255};
inline const QColor kHighlightColor{255, 236, 170};
inline const QColor kCellLineColor{200, 207, 216};
inline const QColor kFocusColor{60, 120, 210};
inline const QColor kFrameColor{238, 242, 247};  // side panels and strip
inline const QColor kBarColor{92, 107, 128};     // the gaps between boxes
inline const QColor kPanelColor{228, 233, 240};  // the button panel
inline const QColor kPanelLineColor{200, 208, 219};
inline const QColor kHeadingColor{84, 96, 114};  // row letters, column numbers

}  // namespace korvani::ui
