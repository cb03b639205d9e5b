// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include "ui/board_geometry.h"
#include "ui/cell_shading.h"
#include "ui/theme.h"

namespace korvani {
class Game;
class SolveReplay;
}  // namespace korvani

namespace korvani::ui {

// Everything a picture of the board is drawn from.
struct BoardScene {
  const Game& game;
  const BoardGeometry& geometry;
  const Theme& theme;
  Highlights highlights;
  bool has_keyboard_focus = false;
  QRect area;      // the whole board, frame included
  QString prompt;  // shown over the grid when not empty
  // A replay shown instead of the game's cells, or null.
  const SolveReplay* replay = nullptr;
};

// The font the board writes with: a sans serif, Arial where there is one,
// `pixels` high (at least 1).
QFont BoardFont(int pixels, bool bold);

// How tall the digits of the pencil marks stand in a cell of `geometry`:
// the cap height of their font, in pixels.
qreal MarkDigitHeight(const BoardGeometry& geometry);

}  // namespace korvani::ui
