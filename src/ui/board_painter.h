// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QRect>

#include "ui/board_geometry.h"
#include "ui/cell_shading.h"
#include "ui/theme.h"

class QPainter;

namespace korvani {
class Game;
}

namespace korvani::ui {

// Everything a picture of the board is drawn from.
struct BoardScene {
  const Game& game;
  const BoardGeometry& geometry;
  const Theme& theme;
  Highlights highlights;
  bool has_keyboard_focus = false;
  QRect area;  // the whole board, frame included
};

// What the pause cover hides: the grid and a rim round it.
QRect BoardCoverRect(const BoardGeometry& geometry);

// Paints the board of `scene`: the frame, the headings, the bars between
// boxes, every cell with its tint, digit or pencil marks, the focus ring
// when the board has the keyboard focus, and the pause cover over the grid
// while the game is paused.
void PaintBoard(QPainter& painter, const BoardScene& scene);

}  // namespace korvani::ui
