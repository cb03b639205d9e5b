// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/replay_colors.h"

namespace korvani::ui {

ReplayColors MakeReplayColors(const Theme& theme) {
  ReplayColors colors;
  if (!theme.dark) {
    colors.unit = QColor(255, 246, 214);
    colors.cause = QColor(214, 230, 250);
    colors.finding = QColor(204, 240, 208);
    colors.target = QColor(252, 221, 221);
    colors.guess = QColor(240, 214, 250);
    colors.placed = QColor(190, 218, 250);
    colors.outline = QColor(206, 146, 20);
    colors.outline2 = QColor(30, 140, 140);
    colors.corners = QColor(170, 50, 160);
    colors.key = QColor(16, 110, 44);
    colors.struck = QColor(200, 36, 36);
    return colors;
  }
  colors.unit = QColor(74, 64, 34);
  colors.cause = QColor(40, 62, 92);
  colors.finding = QColor(34, 80, 48);
  colors.target = QColor(96, 38, 42);
  colors.guess = QColor(82, 46, 96);
  colors.placed = QColor(44, 78, 124);
  colors.outline = QColor(240, 186, 70);
  colors.outline2 = QColor(80, 200, 200);
  colors.corners = QColor(236, 120, 222);
  colors.key = QColor(130, 236, 150);
  colors.struck = QColor(255, 130, 130);
  return colors;
}

QColor TintOf(const ReplayColors& colors, FocusRole role, const QColor& plain) {
  switch (role) {
    case FocusRole::kUnit:
      return colors.unit;
    case FocusRole::kCause:
      return colors.cause;
    case FocusRole::kFinding:
      return colors.finding;
    case FocusRole::kTarget:
      return colors.target;
    case FocusRole::kGuess:
      return colors.guess;
    case FocusRole::kPlaced:
      return colors.placed;
    case FocusRole::kNone:
      break;
  }
  return plain;
}

}  // namespace korvani::ui
