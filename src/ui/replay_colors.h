// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QColor>

#include "game/step_focus.h"
#include "ui/theme.h"

namespace korvani::ui {

// The colours a replayed step is drawn in, matched to the grid's theme:
// a tint per part a cell plays, the outlines of the units, and the inks of
// the candidates the step is about or strikes out.
struct ReplayColors {
  QColor unit;      // cells of a unit the step speaks of
  QColor cause;     // the placed cell behind a peer's single
  QColor finding;   // the cells of the finding
  QColor target;    // cells losing candidates
  QColor guess;     // the assumed cell
  QColor placed;    // the cell decided by the step
  QColor outline;   // round the first unit
  QColor outline2;  // round the second (a claim's box)
  QColor corners;   // the deadly rectangle's outline
  QColor key;       // the digits the step is about
  QColor struck;    // candidates taken out, and their stroke
};

ReplayColors MakeReplayColors(const Theme& theme);

// The tint of a cell playing `role`; `plain` for kNone.
QColor TintOf(const ReplayColors& colors, FocusRole role, const QColor& plain);

}  // namespace korvani::ui
