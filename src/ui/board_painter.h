// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include "ui/board_geometry.h"
#include "ui/board_scene.h"

class QPainter;

namespace korvani::ui {

// What the pause cover hides: the grid and a rim round it.
QRect BoardCoverRect(const BoardGeometry& geometry);

// The words on the pause cover, which name the button as it reads while
// the game is paused.
QString PausedCoverText();
// Where the pause cover's words go: the cover less a margin.
QRect CoverTextRect(const BoardGeometry& geometry);
// The font of the pause cover's words: the largest, up to two thirds of a
// cell, in which `text` wrapped at spaces fits CoverTextRect whole.
QFont CoverFont(const BoardGeometry& geometry, const QString& text);

// Paints the board of `scene`: the frame, the headings, the bars between
// boxes, every cell with its tint, digit or pencil marks, what a nudge
// points at, the focus ring when the board has the keyboard focus, and the
// pause cover over the grid while the game is paused, or else the prompt
// over the middle of the grid.
// A replay in the scene is drawn in the place of the cells (see
// PaintReplay).
void PaintBoard(QPainter& painter, const BoardScene& scene);

}  // namespace korvani::ui
