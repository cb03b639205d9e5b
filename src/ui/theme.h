// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QColor>
#include <QPalette>

#include "game/cell_state.h"

namespace korvani::ui {

// The colours the grid is painted with, in a light and a dark variant so
// the grid follows the desktop. The meaning of a digit's colour (given,
// typed, solved) is kept in the cell as the designed value; only how it is
// shown changes with the theme.
struct Theme {
  bool dark = false;
  QColor cell;        // an empty, plain cell
  QColor peer;        // row, column and box of the focused cell
  QColor same_digit;  // cells showing the focused cell's digit
  QColor focus_cell;  // the focused cell itself
  QColor hint;        // the cell a hint is about
  QColor wrong_back;  // a digit that Check found wrong
  QColor wrong_text;
  QColor mark;        // pencil marks
  QColor mark_match;  // marks of the focused cell's digit
  QColor cell_line;
  QColor focus_ring;
  QColor frame;  // panels round the grid
  QColor bars;   // the gaps between boxes
  QColor panel;  // the button panel
  QColor panel_line;
  QColor heading;  // row letters and column numbers
  QColor text;     // labels on the panels
};

// The light or the dark theme.
Theme MakeTheme(bool dark);

// True when `palette` (the desktop's) draws light text on a dark window.
bool IsDarkPalette(const QPalette& palette);

// The designed text colour of `ink`: orange, black or blue.
QColor InkColor(Ink ink);

// How a cell's designed text colour shows in `theme`: the designed colours
// were chosen for white cells; on dark cells black would vanish and the
// blues and orange need to be lighter to keep their contrast.
QColor ShownTextColor(const QColor& designed, const Theme& theme);

}  // namespace korvani::ui
