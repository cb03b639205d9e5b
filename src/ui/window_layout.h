// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QRect>
#include <QSize>

#include "ui/board_geometry.h"

namespace korvani::ui {

// Where the button panel goes: under the grid as designed, or beside it
// when that gives the grid more room (a wide, short window).
enum class PanelPlace { kBelow, kBeside };

// The places of the main window's parts inside its central area.
struct WindowLayout {
  PanelPlace panel_place = PanelPlace::kBelow;
  QRect board;             // the board view
  QRect tool_column;       // left of the grid
  QRect panel;             // the button panel, BtnCreate2
  BoardGeometry geometry;  // the grid inside the board view
  // Below the grid: how far the designed button rows move right, so that
  // they stay under the grid as it grows.
  int button_shift = 0;
};

// The width of the button panel beside the grid.
inline constexpr int kBesidePanelWidth = 220;

// Lays the window out for a central area of `area` when the window at its
// designed size has a central area of `designed_area`. At the designed size
// this is the designed layout exactly; as the window grows, the grid grows
// by the smaller of the two growths, in whole pixels per cell, and stays
// centred under its designed place. When the panel beside the grid gives
// larger cells, it goes there and the grid fills the height.
WindowLayout LayOutWindow(QSize area, QSize designed_area, int box_size);

// The least area, of the designed one or larger, in which LayOutWindow gives
// cells of at least `cell` pixels: the panel under the grid or beside it,
// whichever needs less height (the scarcer room on a screen).
QSize LeastAreaForCell(int cell, QSize designed_area, int box_size);

}  // namespace korvani::ui
